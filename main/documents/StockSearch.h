#pragma once
// Finding stock items for the stock picker. The search text is trimmed and
// upper-cased by the Turkish rule and matched at the start of the item's name,
// colour or cross-section (or anywhere in them), with every character taken
// literally: the pattern is bound and its wildcards escaped. Items come in
// pages ordered by name and key, each page starting after the last row of the
// one before (keyset paging), so a list of any length opens at once.
#include "main/data/Queries.h"

#include <QList>
#include <QVariant>
#include <optional>

namespace ostrivo {

struct StockFilter {
    QString text;           // as typed; empty: every item
    bool anywhere = false;  // match anywhere, not only at the start
};

// Where a page ended: the name (null for an item without one) and key of its last row.
struct StockPosition {
    QVariant CINSI;
    int RID = 0;
};

struct StockPage {
    QList<StokRecord> items;
    StockPosition last;         // of the last item, when there is one
    bool more = false;          // further items follow
};

// The LIKE pattern of a filter, with '!' as the escape character ("" for an
// empty text, which matches every item).
QString stockLikePattern(const StockFilter &filter);

// Up to `limit` items matching the filter, after `after` when given.
db::Result<StockPage> searchStock(db::Database &db, const StockFilter &filter,
                                  const std::optional<StockPosition> &after, int limit);

} // namespace ostrivo
