#include "main/documents/OpenTeklifForm.h"

#include "main/data/TDATALAR.h"
#include "main/documents/DocumentPresence.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "main/ui/WindowRegistry.h"
#include "shared/ui/Msg.h"

#include <QSysInfo>
#include <optional>

namespace ostrivo {

namespace {

DocumentPresence presenceOf(TDATALAR &data)
{
    return DocumentPresence(data.database(), data.session.user.name, QSysInfo::machineHostName());
}

// The editor of this program that already edits the document, if any.
Tyeni_teklif_2 *editorOf(const WindowRegistry &windows, DocumentKind kind, int rid)
{
    for (QWidget *window : windows.windows())
        if (auto *editor = qobject_cast<Tyeni_teklif_2 *>(window))
            if (editor->isVisible() && editor->mode() == EditorMode::Edit && editor->kind() == kind
                && editor->headerRid() == rid)
                return editor;
    return nullptr;
}

// The document stays claimed for `editor` until it closes; a document that
// cannot be changed (finished or converted) is let go at once.
void holdWhileOpen(TDATALAR &data, Tyeni_teklif_2 *editor, const DocumentClaim &claim)
{
    if (editor->isLocked() || editor->mode() != EditorMode::Edit) {
        presenceOf(data).release(claim);
        return;
    }
    QObject::connect(editor, &Tyeni_teklif_2::closed, editor,
                     [&data, claim] { presenceOf(data).release(claim); });
}

// Claims a document for editing. When another workstation edits it, the
// person chooses between viewing it and editing it anyway (the change stamp
// still refuses a save over the other's): the mode to open it in.
EditorMode claimForEditing(TDATALAR &data, DocumentKind kind, int rid, std::optional<DocumentClaim> &claim)
{
    const PresenceResult presence = presenceOf(data).claim(kind, rid);
    if (presence.outcome == PresenceOutcome::Claimed)
        claim = presence.claim;
    if (presence.outcome != PresenceOutcome::HeldElsewhere)
        return EditorMode::Edit;
    return ui::Msg::choose(heldMessage(presence.holder), QStringLiteral("Dikkat"),
                           QStringLiteral("İncele"), QStringLiteral("Düzenle"), ui::MsgIcon::Warning)
               ? EditorMode::View
               : EditorMode::Edit;
}

} // namespace

Tyeni_teklif_2 *OpenTeklifForm(TDATALAR &data, WindowRegistry &windows,
                               const EditorOpening &opening)
{
    EditorOpening chosen = opening;
    std::optional<DocumentClaim> claim;
    if (opening.mode == EditorMode::Edit && opening.headerRid > 0 && !opening.copy) {
        // One editor per document in a program: the open one comes to the front.
        if (Tyeni_teklif_2 *open = editorOf(windows, opening.kind, opening.headerRid)) {
            open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
            open->raise();
            open->activateWindow();
            return open;
        }
        chosen.mode = claimForEditing(data, opening.kind, opening.headerRid, claim);
    }
    Tyeni_teklif_2 *editor = windows.open<Tyeni_teklif_2>(data, windows, chosen);
    if (claim)
        holdWhileOpen(data, editor, *claim);
    // A new document saved in the editor is claimed from then on.
    QObject::connect(editor, &Tyeni_teklif_2::stored, editor, [&data, editor] {
        const PresenceResult presence = presenceOf(data).claim(editor->kind(), editor->headerRid());
        if (presence.outcome == PresenceOutcome::Claimed)
            holdWhileOpen(data, editor, presence.claim);
    });
    return editor;
}

} // namespace ostrivo
