#pragma once
// The main window's toolbar pictures, drawn in code so that the program ships
// no image files of its own.
#include <QIcon>

namespace ostrivo {

enum class ToolbarGlyph { Documents, Companies, Stock, NewQuotation, Quotations, Orders, Deliveries, Lock, Contact, Exit };

QIcon toolbarIcon(ToolbarGlyph glyph);

} // namespace ostrivo
