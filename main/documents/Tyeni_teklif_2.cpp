#include "main/documents/Tyeni_teklif_2.h"

#include "main/data/TDATALAR.h"
#include "main/shell/WindowRegistry.h"

namespace ostrivo {

Tyeni_teklif_2::Tyeni_teklif_2(TDATALAR &data, WindowRegistry &windows,
                               const EditorOpening &opening, QWidget *parent)
    : QWidget(parent, Qt::Window), m_data(data), m_windows(windows), m_opening(opening)
{
    setObjectName(QStringLiteral("yeni_teklif_2"));
}

Tyeni_teklif_2::~Tyeni_teklif_2() = default;

} // namespace ostrivo
