#pragma once
// The saved-document lists: quotations, orders and orders with deliveries
// still to make. One window, configured per list: the criteria panel `Panel1`,
// the grid `wwDBGrid1` filled a page at a time, its pop-up menu `ppmn1`, and
// the commands that open the current document in the editor. Long-lived: made
// on first use and only hidden when closed, keeping its criteria.
#include "main/lists/DocumentListFilter.h"
#include "main/ui/Navigation.h"
#include "main/ui/WindowOpening.h"

#include <QWidget>
#include <memory>

class QLabel;
class QMenu;

namespace Ui {
class DocumentListWindow;
}

namespace ostrivo {

class DocumentListModel;
class TDATALAR;
class WindowRegistry;

class DocumentListWindow : public QWidget {
    Q_OBJECT
public:
    ~DocumentListWindow() override;

    SavedList list() const { return m_list; }
    DocumentListModel &model() const { return *m_model; }
    QMenu *popupMenu() const { return m_menu; }

    // The commands of the buttons, keys and menu.
    void runQuery();
    void newQuery();
    void look();
    void edit();
    void duplicate();
    void trackDeliveries();
    void exportList();

protected:
    DocumentListWindow(TDATALAR &data, WindowRegistry &windows, SavedList list, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpTexts();
    void setUpGrid();
    void setUpKeys();
    void fillPriceLists();
    void resetCriteria();
    ListCriteria readCriteria() const;
    void showNormalised(const ListCriteria &criteria);
    MatchKind matchKind() const;
    void setMatchKind(int kind);
    void openList(const ListFilter &filter);
    // The hint while nothing is listed, the count of the rows found once listed.
    void showListState();
    void showCount();
    // The number of the current row; 0 when the list is closed or empty.
    int currentNumber() const;
    // Does the document still exist? Says why not.
    bool stillThere(int number);
    void openEditor(EditorMode mode, bool copy);
    void showPopup(const QPoint &at);

    std::unique_ptr<Ui::DocumentListWindow> ui;
    TDATALAR &m_data;
    WindowRegistry &m_windows;
    SavedList m_list;
    DocumentListModel *m_model;
    QMenu *m_menu;
    QLabel *m_hint = nullptr;  // on the grid while nothing is listed
    // The query the list shows, kept while the window is hidden.
    ListFilter m_filter;
    ui::WindowOpening m_opening;
};

// "Kayıtlı Teklif Formları"
class Tteklif_formlari : public DocumentListWindow {
public:
    Tteklif_formlari(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr)
        : DocumentListWindow(data, windows, SavedList::Quotations, parent)
    {
    }
};

// "Kayıtlı Spariş Formları"
class Tsparis_formlari : public DocumentListWindow {
public:
    Tsparis_formlari(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr)
        : DocumentListWindow(data, windows, SavedList::Orders, parent)
    {
    }
};

// "Ürün Teslim Edilecek Firmalar"
class Tteslim_edilecekler : public DocumentListWindow {
public:
    Tteslim_edilecekler(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr)
        : DocumentListWindow(data, windows, SavedList::OpenDeliveries, parent)
    {
    }
};

} // namespace ostrivo
