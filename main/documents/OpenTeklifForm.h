#pragma once
// Opening a document editor: every window that shows a quotation or order goes
// through here, so each opening gets its own independent editor window.
#include "main/ui/Navigation.h"

namespace ostrivo {

class TDATALAR;
class Tyeni_teklif_2;
class WindowRegistry;

// Makes a new editor window with these values and shows it without being modal.
Tyeni_teklif_2 *OpenTeklifForm(TDATALAR &data, WindowRegistry &windows,
                               const EditorOpening &opening);

} // namespace ostrivo
