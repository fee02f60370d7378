#pragma once
// "Başlık Seçiniz:": the letterhead title a document prints under, the
// approver's name and whether both titles are used. Made anew for each print;
// the approver and the two-titles choice are kept in the settings file and
// offered again next time.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTableView;

namespace ostrivo {

class TDATALAR;

namespace ui {
template <typename Row>
class RowTableModel;
}

struct TitleRow {
    int rid = 0;
    QString company;
};

class Tslc_title : public QDialog {
    Q_OBJECT
public:
    explicit Tslc_title(TDATALAR &data, QWidget *parent = nullptr);

    bool confirmed() const { return m_confirmed; }
    // RID of the chosen title; 0 when the list was empty, -1 before a choice.
    int chosenTitle() const { return m_chosen; }

public slots:
    void done(int result) override;

private:
    void confirm();

    TDATALAR &m_data;
    ui::RowTableModel<TitleRow> *m_model;
    QTableView *m_grid;
    QLineEdit *m_approver;
    QCheckBox *m_twoTitles;
    bool m_confirmed = false;
    int m_chosen = -1;
};

} // namespace ostrivo
