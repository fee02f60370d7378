/*
 * Builds the status banner from the shared Banner, with its label named Panel1, fixed colours and
 * a 340 by 72 size.
 */
#include "main/ui/Tarabirimdrm.h"

namespace ostrivo {

Tarabirimdrm::Tarabirimdrm(QWidget *parent)
    : ui::Banner(QStringLiteral("arabirimdrm"),
                 {.labelName = QStringLiteral("Panel1"), .edge = QColor(0x00, 0x00, 0x80),
                  .panel = QColor(0xF0, 0xF0, 0xF0), .text = QColor(0x00, 0x00, 0x80),
                  .size = QSize(340, 72)},
                 parent)
{
}

} // namespace ostrivo
