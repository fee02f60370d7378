#pragma once
// Engine-neutral operations on an open application database that have no table
// of their own: remaining quantities of an order, backup, the date-pattern test.
#include "shared/db/DbResult.h"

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

// Writes a full backup of the application database into `file` (overwritten).
Status backupDatabase(Database &db, const QString &file);

// Formats 25 December 2007 with `pattern` and asks the server to read it as a date.
Status testDatePattern(Database &db, const QString &pattern);
// The date a pattern test sends.
QDate datePatternProbe();

} // namespace ostrivo::db
