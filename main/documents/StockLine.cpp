/*
 * Builds a new document line from a picked stock item, using the chosen price and the optionally
 * asked brand and quantity, then runs computeLine so its totals follow.
 */
#include "main/documents/StockLine.h"

namespace ostrivo {

DocumentLine lineFromStock(const StokRecord &item, StockPrice price,
                           const std::optional<BrandQuantity> &asked)
{
    DocumentLine line;
    line.RSTS = LineFlag::New;
    line.CINSI = item.CINSI;
    line.RENK = item.RENK;
    line.AMB_UZUNLUGU = Currency();
    if (asked) {
        line.MARKA = asked->brand;
        line.MIKTAR = asked->quantity;
    }
    line.ISK_OR = item.ISKONTO;
    // StockPrice::None sets no unit price, so BIRIM_FIY keeps the value a new DocumentLine holds.
    switch (price) {
    case StockPrice::None:
        break;
    case StockPrice::Fiyat1:
        line.BIRIM_FIY = item.FIYAT1;
        break;
    case StockPrice::Fiyat2:
        line.BIRIM_FIY = item.FIYAT2;
        break;
    case StockPrice::Fiyat3:
        line.BIRIM_FIY = item.FIYAT3;
        break;
    }
    computeLine(line);
    return line;
}

} // namespace ostrivo
