#pragma once
// "Başlıklar": the letterhead titles, with buttons that change a title's first
// or second address line or its e-mail address through the value prompt.
// Long-lived: only hidden when closed; reads the titles at every showing.
#include "main/masterdata/Letterheads.h"
#include "main/masterdata/MasterList.h"

#include <QDialog>

class QTableView;

namespace ostrivo {

class TDATALAR;

class Tbasliklar_ : public QDialog {
    Q_OBJECT
public:
    explicit Tbasliklar_(TDATALAR &data, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void reload();
    void changeText(masterdata::LetterheadText which);

    masterdata::Letterheads m_titles;
    masterdata::ListModel *m_model;
    QTableView *m_grid;
};

} // namespace ostrivo
