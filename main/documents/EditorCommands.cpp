/*
 * Keeps the editor toolbar's commands in one static table and applies it to a toolbar widget by
 * looking each row's button up by objectName. setUpEditorToolbar is meant to run once per toolbar:
 * it sets each button's icon and connects its click to the editor. showEditorToolbar then runs on
 * each state change and shows or hides every named widget. Rows with no run function connect
 * nothing, so their buttons only open a menu or do nothing on a click.
 */
#include "main/documents/EditorCommands.h"

#include "main/documents/Tyeni_teklif_2.h"

#include <QAbstractButton>
#include <QWidget>

namespace ostrivo {

namespace {

using S = EditorToolbarState;
// The states in which the document can be changed and saved.
constexpr EditorToolbarStates kWriting = EditorToolbarStates(S::Edit) | S::Saved;
// Line commands also work on a new, unsaved document.
constexpr EditorToolbarStates kLines = kWriting | S::New;
// Every one of the five states; print and e-mail take New out of it again.
constexpr EditorToolbarStates kAlways = kLines | S::View | S::Locked;

} // namespace

const QList<EditorCommand> &editorCommands()
{
    // A function-local static, built on the first call; the returned reference stays valid for the
    // rest of the program.
    static const QList<EditorCommand> commands = {
        {"ToolButton29", S::New, QStyle::SP_DialogSaveButton, [](Tyeni_teklif_2 &e) { e.saveNew(); }},
        {"ToolButton1", S::New, QStyle::SP_DialogCancelButton, [](Tyeni_teklif_2 &e) { e.close(); }},
        {"ToolButton6", kWriting, QStyle::SP_DialogSaveButton, [](Tyeni_teklif_2 &e) { e.saveChanges(); }},
        {"ToolButton7", kWriting, QStyle::SP_BrowserReload, [](Tyeni_teklif_2 &e) { e.revert(); }},
        {"ToolButton11", S::Edit, QStyle::SP_TrashIcon, [](Tyeni_teklif_2 &e) { e.deleteDocument(); }},
        {"ToolButton14", kLines},
        // The state menu and the linked document's menu open on a click.
        {"ToolButton2", kWriting, QStyle::SP_FileDialogDetailedView},
        {"ToolButton9", S::Locked, QStyle::SP_FileDialogContentsView, nullptr, true},
        {"ToolButton10", kAlways & ~EditorToolbarStates(S::New), QStyle::SP_FileIcon,
         [](Tyeni_teklif_2 &e) { e.print(); }},
        // E-mail goes with printing: the same saved document, the same letterhead.
        {"ToolButtonEposta", kAlways & ~EditorToolbarStates(S::New), QStyle::SP_ArrowForward,
         [](Tyeni_teklif_2 &e) { e.mail(); }},
        {"ToolButton3", kWriting},
        {"ToolButton4", kLines, QStyle::SP_FileDialogNewFolder, [](Tyeni_teklif_2 &e) { e.openPicker(); }},
        {"ToolButton5", kLines, QStyle::SP_DialogDiscardButton, [](Tyeni_teklif_2 &e) { e.deleteLine(); }},
        {"ToolButton8", kAlways},
        {"ToolButton12", kAlways, QStyle::SP_DialogCloseButton, [](Tyeni_teklif_2 &e) { e.close(); }},
    };
    return commands;
}

void setUpEditorToolbar(QWidget *toolbar, Tyeni_teklif_2 &editor)
{
    for (const EditorCommand &command : editorCommands()) {
        // findChild searches the toolbar's whole subtree by objectName; a separator's frame is no
        // QAbstractButton, so it is skipped here but still shown and hidden by showEditorToolbar.
        auto *button = toolbar->findChild<QAbstractButton *>(command.button);
        if (!button)
            continue;  // a separator
        if (command.icon)
            button->setIcon(toolbar->style()->standardIcon(*command.icon));
        // The editor is the context object, so the connection goes with the editor; calling this
        // twice would run each click twice.
        if (command.run)
            QObject::connect(button, &QAbstractButton::clicked, &editor,
                             [&editor, run = command.run] { run(editor); });
    }
}

void showEditorToolbar(QWidget *toolbar, EditorToolbarState state, DocumentKind kind)
{
    // A row is shown when the state's bit is in its set, or when it is flagged for orders and the
    // document is one: ToolButton9 lists only Locked, but an order shows it in every state.
    for (const EditorCommand &command : editorCommands())
        if (auto *part = toolbar->findChild<QWidget *>(command.button))
            part->setVisible(command.shownIn.testFlag(state) || (command.shownForOrders && kind.isOrder()));
}

} // namespace ostrivo
