#pragma once
// Tvtsize: the size of the new database's data file, its growth step and the
// first numbers of the quotation and order forms, asked during creation.
#include "config/DatabaseSetup.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class Tvtsize;
}

namespace ostrivo::config {

class Tvtsize : public QDialog {
    Q_OBJECT
public:
    explicit Tvtsize(QWidget *parent = nullptr);
    ~Tvtsize() override;

    // Shows the window modally; the choices when it was confirmed. The sizes
    // start at 20 and 10 MB at every showing, the start numbers keep what was
    // entered last.
    std::optional<CreationChoices> ask();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirm();

    std::unique_ptr<Ui::Tvtsize> ui;
    std::optional<CreationChoices> m_choices;
};

} // namespace ostrivo::config
