#pragma once
// The stock picker `pnlUrn`: a searchable list of the stock items that the
// document editor lays over its own controls (457 × 441, made with the editor
// as parent, hidden until opened). Picking an item builds a new document line
// from it (optionally after asking brand and quantity) and hands it to the
// editor through lineChosen; the picker stays open for further items.
//
// The editor: positions it, calls openPicker() (toolbar "Ürün Ekle", F1) and
// routes its window keys through handleWindowKey() while the picker is open
// (F1 adds the current item, F12 closes the picker); it disables its own
// controls on opened() and enables them and focuses its line grid on closed();
// it appends and posts every line of lineChosen; it gives the brand
// suggestions; it calls readOptions() when shown and writeOptions() when an
// editable document closes.
#include "main/data/DocumentLine.h"
#include "main/documents/StockLine.h"
#include "shared/ini/AppSettings.h"

#include <QFrame>
#include <QStringList>
#include <QTimer>
#include <memory>

class QAction;
class QMenu;

namespace Ui {
class StockPicker;
}

namespace ostrivo {

class StockListModel;
class TDATALAR;
class WindowRegistry;
struct StockFilter;

class StockPicker : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 457;
    static constexpr int kHeight = 441;
    // Wait after a keystroke before the real-time search runs, so that typing
    // a word runs one search, not one per letter.
    static constexpr int kTypingPauseMs = 150;

    StockPicker(TDATALAR &data, WindowRegistry &windows, QWidget *editor);
    ~StockPicker() override;

    // Lists every item, shows the panel and focuses the search box.
    void openPicker();
    // Empties the list and the search box and hides the panel.
    void closePicker();
    bool isPickerOpen() const { return !isHidden(); }

    // Button1 / F1: a line from the current item, through lineChosen. A changed
    // search text is searched for first, and the first item found is added.
    void addCurrentItem();
    // BitBtn1 / Enter: searches for the search box's text.
    void runSearch();
    // BitBtn2 / Esc: clears the search box and lists every item.
    void newSearch();

    // F1 and F12 while the picker is open; true when the key was the picker's.
    bool handleWindowKey(int key);

    // The options of the menu mnSQx and of Price_.
    StockPickerOptions options() const;
    void setOptions(const StockPickerOptions &options);
    // From [Ayarlar] of ayarlar.ini when the file exists; to it.
    void readOptions();
    bool writeOptions() const;

    // The brand suggestions of the brand-and-quantity question.
    void setBrandSuggestions(const QStringList &brands) { m_brands = brands; }

    StockListModel *model() const { return m_model; }

signals:
    // A new line built from the picked item, the line arithmetic applied.
    void lineChosen(const ostrivo::DocumentLine &line);
    void opened();
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search(const StockFilter &filter);
    void moveCurrent(int step);
    void textTyped();
    // Double-click: the current item of the list as it is shown.
    void addShownItem();

    TDATALAR &m_data;
    WindowRegistry &m_windows;
    std::unique_ptr<Ui::StockPicker> m_ui;
    StockListModel *m_model;
    QMenu *m_optionsMenu;
    QAction *m_askBrand = nullptr;  // ChkQ1
    QAction *m_anywhere = nullptr;  // Like_
    QAction *m_asTyped = nullptr;   // Real_
    QStringList m_brands;
    QTimer m_typing;
    QString m_searched;  // the text of the search the list shows, trimmed
};

} // namespace ostrivo
