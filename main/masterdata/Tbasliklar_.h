#pragma once
// "Başlıklar": the letterhead titles printed on documents. The grid lists every
// row; the form below edits the current row's company name, address lines
// (phone and fax on the second), web address, e-mail and logo (a picture
// chosen with a preview). Edits of several rows are kept until "Kaydet" stores
// them all at once. Rows are neither added nor deleted.
// Long-lived: only hidden when closed; reads the titles at every showing.
#include "main/masterdata/Letterheads.h"
#include "main/ui/RowTableModel.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QTableView;

namespace Ui {
class Tbasliklar_;
}

namespace ostrivo {

class TDATALAR;

class Tbasliklar_ : public QDialog {
    Q_OBJECT
public:
    explicit Tbasliklar_(TDATALAR &data, QWidget *parent = nullptr);
    ~Tbasliklar_() override;

public slots:
    // Closing asks first while edits wait to be saved.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    using Model = ui::RowTableModel<masterdata::LetterheadEdit>;

    void reload(int position = 0);
    void showRow(int position);
    void showLogo(const masterdata::LetterheadEdit &edit);
    void takeText(QString masterdata::Letterhead::*field, const QString &text);
    void chooseLogo();
    void save();
    int currentPosition() const;
    QList<masterdata::LetterheadEdit> pendingEdits() const;

    masterdata::Letterheads m_titles;
    std::unique_ptr<Ui::Tbasliklar_> m_ui;
    Model *m_model;
    QTableView *m_grid;
    QList<masterdata::Letterhead> m_loaded;  // the rows as stored
};

} // namespace ostrivo
