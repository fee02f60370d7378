#pragma once
// What the company and stock edit windows share: the mode and key their list
// sets before each modal showing, the save button that stays disabled while
// the row to change no longer exists, and how the outcome of a save is told.
#include "main/masterdata/ListRows.h"
#include "main/masterdata/UniqueRecords.h"
#include "main/ui/WindowRegistry.h"

#include <QDialog>
#include <functional>

class QPushButton;

namespace ostrivo {
class TDATALAR;
}

namespace ostrivo::masterdata {

// The texts that differ between the windows, each preceded by a line break.
struct SaveTexts {
    QString empty;
    QString takenNew;     // the name belongs to another row (new)
    QString takenChange;  // the same on a change
    // Error types of a failure around the write ("NewCompany", "EditCompany").
    QString newErrorType;
    QString editErrorType;
};

class RecordEdit : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Set by the list before each showing: 0 new, 1 change of the row `rid`.
    void setMode(int mode) { m_mode = mode; }
    void setRid(int rid) { m_rid = rid; }
    int mode() const { return m_mode; }
    // The row changed; the new key after a new row was saved.
    int rid() const { return m_rid; }
    // Key of the row the last showing wrote; 0 when it wrote none.
    int savedRid() const { return m_savedRid; }

protected:
    // The window's frame and its two buttons: "Kaydet [F2]" saves (enabled at
    // each showing; disabled when the row to change is not found), "Vazgeç
    // [F12]" closes; Enter moves on as Tab does.
    void setupButtons(QPushButton *saveButton, QPushButton *cancelButton);
    virtual void save() = 0;
    // Call first when the window is shown.
    void startShowing();
    void disableSave();
    // Tells the outcome; on success keeps the key and closes the window.
    // True when the row was saved.
    bool finishSave(const SaveResult &result, const SaveTexts &texts);

private:
    int m_mode = 0;
    int m_rid = 0;
    int m_savedRid = 0;
    QPushButton *m_saveButton = nullptr;
};

// How a list shows its edit window: the long-lived `Editor`, set to the mode
// and the row's key, shown modally; the key it saved, or 0.
template <typename Editor>
std::function<int(int, const ListRow &)> editWith(TDATALAR &data, WindowRegistry &windows)
{
    return [&data, &windows](int mode, const ListRow &row) {
        Editor &editor = windows.single<Editor>(data);
        editor.setMode(mode);
        editor.setRid(row.rid);
        editor.exec();
        return editor.savedRid();
    };
}

} // namespace ostrivo::masterdata
