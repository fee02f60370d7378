#pragma once
// The document line made from a stock item picked in the stock picker.
#include "main/data/Queries.h"
#include "main/data/DocumentLine.h"

#include <optional>

namespace ostrivo {

// The price the picker copies into a new line: the StockPickerOptions::price item.
enum class StockPrice { None = 0, Fiyat1 = 1, Fiyat2 = 2, Fiyat3 = 3 };

// What the brand-and-quantity question answered.
struct BrandQuantity {
    QString brand;
    Currency quantity;
};

// A new line from `item`: its name and colour, packaging length 0, the asked
// brand and quantity (else no brand and quantity 0), its discount percent,
// the chosen price as unit price (0 for StockPrice::None), no unit; the
// cross-section is not copied. The line arithmetic is already applied.
DocumentLine lineFromStock(const StokRecord &item, StockPrice price,
                           const std::optional<BrandQuantity> &asked);

} // namespace ostrivo
