#pragma once
// The document editor's toolbar in one table, as the main window keeps its
// commands: each row gives a button (by its objectName), its icon, what a
// click runs, and the toolbar states in which it is shown. The editor, while
// its picker is open, disables the whole toolbar at once.
#include "shared/docs/DocumentCodes.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStyle>
#include <optional>

class QWidget;

namespace ostrivo {

class Tyeni_teklif_2;

// What the editor's toolbar offers: a new document, one being edited, a new
// one just saved (edited from then on, but not deleted from this opening), a
// document viewed only, a locked one (converted or completed).
enum class EditorToolbarState { New = 0x1, Edit = 0x2, Saved = 0x4, View = 0x8, Locked = 0x10 };
Q_DECLARE_FLAGS(EditorToolbarStates, EditorToolbarState)
Q_DECLARE_OPERATORS_FOR_FLAGS(EditorToolbarStates)

struct EditorCommand {
    QString button;                                   // "ToolButton29"; a separator's frame too
    EditorToolbarStates shownIn;
    std::optional<QStyle::StandardPixmap> icon{};
    void (*run)(Tyeni_teklif_2 &) = nullptr;          // what a click does; none for a button with a menu
    bool shownForOrders = false;                      // an order shows it in every state
};

// In the order of the toolbar.
const QList<EditorCommand> &editorCommands();

// Gives the buttons below `toolbar` their icons and connects their clicks to `editor`.
void setUpEditorToolbar(QWidget *toolbar, Tyeni_teklif_2 &editor);
// Shows the buttons of `state`, hides the others.
void showEditorToolbar(QWidget *toolbar, EditorToolbarState state, DocumentKind kind);

} // namespace ostrivo
