#pragma once
// Opening a document editor: every window that shows a quotation or order goes
// through here, so each opening gets its own independent editor window.
#include "main/ui/Navigation.h"

namespace ostrivo {

class TDATALAR;
class Tyeni_teklif_2;
class WindowRegistry;

// Makes a new editor window with these values and shows it without being modal.
// A stored document opened for editing is brought to the front when this
// program edits it already; otherwise it is claimed for this workstation while
// the window is open (DocumentPresence), and when another workstation edits
// it the person chooses between viewing it and editing it anyway.
Tyeni_teklif_2 *OpenTeklifForm(TDATALAR &data, WindowRegistry &windows,
                               const EditorOpening &opening);

} // namespace ostrivo
