#include "main/documents/OpenTeklifForm.h"

#include "main/documents/Tyeni_teklif_2.h"
#include "main/ui/WindowRegistry.h"

namespace ostrivo {

Tyeni_teklif_2 *OpenTeklifForm(TDATALAR &data, WindowRegistry &windows,
                               const EditorOpening &opening)
{
    return windows.open<Tyeni_teklif_2>(data, windows, opening);
}

} // namespace ostrivo
