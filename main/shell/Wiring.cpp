/*
 * Gives the registry two openers, one for a document editor and one for an order's delivery
 * tracking; both capture data and windows by reference, so these must outlive them.
 */
#include "main/shell/Wiring.h"

#include "main/deliveries/Tteslimatlar.h"
#include "main/documents/OpenTeklifForm.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "main/ui/WindowRegistry.h"

namespace ostrivo {

void wireNavigation(TDATALAR &data, WindowRegistry &windows)
{
    windows.navigation().supply(
        [&data, &windows](const EditorOpening &opening) -> QWidget * {
            return OpenTeklifForm(data, windows, opening);
        },
        [&data, &windows](int orderRid) -> QWidget * {
            return &showDeliveryTracking(data, windows, orderRid);
        });
}

} // namespace ostrivo
