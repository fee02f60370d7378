#pragma once
// What a benchmarked save writes: one quotation header and its lines. The
// database layer and the C API floor write the same rows with these.
#include "bench/BenchDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace ostrivo::bench {


// The header table and the INSERT of one header; its first value is the key (RID).
QString headerTable();
QString headerInsertSql();
QVariantList headerValues(int rid);

// The line table, its columns in physical order, and one line's values in that order.
QString lineTable();
const QStringList &lineColumns();
QVariantList lineValues(int rid, int mid, int i);
// One INSERT of `rows` lines, with ? placeholders.
QString lineInsertSql(int rows);

} // namespace ostrivo::bench
