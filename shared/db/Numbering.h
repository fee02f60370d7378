#pragma once
// Keys of the numbered tables (documents, their lines, companies, stock items).
// A call reserves a block of consecutive keys that no row has and that no other
// call, from this or another workstation, has received.
#include "shared/db/DbResult.h"

#include <QString>
#include <optional>

namespace ostrivo::db {

class Database;

enum class KeySeries { MTeklif, DTeklif, MSparis, DSparis, Firmalar, Stoklar };

QString tableOf(KeySeries series);                   // "MTeklif"
QString procedureOf(KeySeries series);               // "GetRefMTeklif"
std::optional<KeySeries> seriesOfProcedure(const QString &name);  // case-blind

struct KeyBlock {
    int first = 0;
    int count = 0;
    int at(int i) const { return first + i; }
    int last() const { return first + count - 1; }
};

// Reserves `count` keys (count >= 1) in one call.
Result<KeyBlock> drawKeys(Database &db, KeySeries series, int count = 1);
// The procedure-style call: one key, or 0 when none could be given.
Result<int> GetRefKey(Database &db, KeySeries series);

} // namespace ostrivo::db
