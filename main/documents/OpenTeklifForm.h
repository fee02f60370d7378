#pragma once
// Opening a document editor: every window that shows a quotation or order goes
// through here, so each opening gets its own independent editor window.
#include "main/data/DocumentLine.h"
#include "shared/docs/DocumentCodes.h"

namespace ostrivo {

class TDATALAR;
class Tyeni_teklif_2;
class WindowRegistry;

enum class EditorMode { New = 0, Edit = 1, View = 2 };

struct EditorOpening {
    EditorMode mode = EditorMode::New;
    DocumentKind kind = DocumentKind::Quotation;
    int headerRid = -1;     // -1 for a document not yet saved
    bool copy = false;      // a stored quotation opened as the template of a new one
    CompanyTexts company;   // the company of a new quotation
};

// Makes a new editor window with these values and shows it without being modal.
Tyeni_teklif_2 *OpenTeklifForm(TDATALAR &data, WindowRegistry &windows,
                               const EditorOpening &opening);

} // namespace ostrivo
