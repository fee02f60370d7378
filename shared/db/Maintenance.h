#pragma once
// Engine-neutral operations on an open application database that have no table
// of their own: remaining quantities of an order, backup, the date-pattern test.
#include "shared/db/DbResult.h"
#include "shared/db/LongWork.h"

#include <QDate>
#include <QString>
#include <vector>

namespace ostrivo::db {

class Database;

struct RemainingLine {
    int orderRid = 0;      // xMRID
    int lineRid = 0;       // xURID
    QString itemName;      // xCINSI
    double ordered = 0;    // xMIKTAR
    double delivered = 0;  // xTESLIM_MIK
    double remaining = 0;  // xTEDMIK
};

// Every line of one order with its delivered and remaining quantity.
Result<std::vector<RemainingLine>> remainingQuantities(Database &db, int orderRid);
// The statement behind remainingQuantities, for windows that show it in a grid.
QString remainingQuantitiesSql(Database &db);

// Writes a full backup of the application database into `file`. The copy is
// made as `file` + ".yeni" and replaces `file` only once it is complete, so a
// failure leaves an earlier backup of that name as it was.
// pg_dump is served, stopped and limited in time as `work` says.
Status backupDatabase(Database &db, const QString &file, const LongWork &work = {});

// Formats 25 December 2007 with `pattern` and asks the server to read it as a date.
Status testDatePattern(Database &db, const QString &pattern);
// The date a pattern test sends.
QDate datePatternProbe();

} // namespace ostrivo::db
