#pragma once
// Tchgup: changes the supervisor's name and password after the current ones
// are entered.
#include "config/Supervisor.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class Tchgup;
}

namespace ostrivo::config {

class Tchgup : public QDialog {
    Q_OBJECT
public:
    explicit Tchgup(QWidget *parent = nullptr);
    ~Tchgup() override;

    // Shows the window modally. The new credentials once they are stored in
    // `settingsFile`; nothing when the window was left without a change.
    std::optional<Credentials> change(const std::optional<Credentials> &current,
                                      const QString &settingsFile);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirm();

    std::unique_ptr<Ui::Tchgup> ui;
    std::optional<Credentials> m_current;
    std::optional<Credentials> m_changed;
    QString m_settingsFile;
};

} // namespace ostrivo::config
