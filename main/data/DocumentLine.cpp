#include "main/data/DocumentLine.h"

namespace ostrivo {

void computeLine(DocumentLine &line)
{
    const Currency gross = line.MIKTAR * line.BIRIM_FIY;
    const Currency discount = gross.percentOf(line.ISK_OR);
    line.ISK_TUT = discount;
    line.TUTAR = gross - discount;
    line.NET_FIY = line.TUTAR.divide(line.MIKTAR);
}

} // namespace ostrivo
