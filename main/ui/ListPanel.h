#pragma once
// The bottom panel of the list windows (users, brands, colours, price lists,
// companies, stock items): the search box `go_record`, the field choice
// `FilterField_1`, and the buttons `btn_new`, `btn_edit`, `btn_delete`,
// `btn_refresh` and `BitBtn7` "Formu Kapat", optionally the search buttons
// `BitBtn1`/`BitBtn2` and the export button `BitBtn3`. The window's keys F2,
// F3, F5 and F12 press the buttons wherever the focus is; the buttons are not
// reachable with Tab. The panel only signals; the window acts.
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace ostrivo::ui {

struct ListPanelOptions {
    // Items of FilterField_1; without any, neither it nor go_record is shown.
    QStringList searchFields;
    // "Sorgu çalıştır : Enter" and "Yeni sorgu : ESC"; Enter and Esc in go_record
    // press them.
    bool searchButtons = false;
    bool exportButton = false;  // "Export ( MSWord, MS Excel,... Aktar )"
};

class ListPanel : public QWidget {
    Q_OBJECT
public:
    // Made inside `window`, whose keys it takes.
    ListPanel(QWidget *window, const ListPanelOptions &options);

    QLineEdit *searchBox() const { return m_search; }    // nullptr without search
    QComboBox *fieldChoice() const { return m_field; }   // nullptr without search
    QToolButton *button(const char *objectName) const;

signals:
    void newRequested();
    void editRequested();
    void deleteRequested();
    void refreshRequested();
    void closeRequested();
    void exportRequested();
    void searchChanged(const QString &text);
    void searchRun();
    void searchReset();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *addButton(const char *objectName, int icon, const QString &hint,
                           const QKeySequence &key);

    QWidget *m_window;
    QLineEdit *m_search = nullptr;
    QComboBox *m_field = nullptr;
    bool m_searchButtons = false;
};

} // namespace ostrivo::ui
