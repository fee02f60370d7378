#pragma once
#include <QTextStream>

namespace ostrivo::bench {

// The time until each document list has its first page, with no criterion, a
// company name that starts with some letters, a date range, and sorted by a
// clicked column (company either way, end date), at 20,000 and at
// 200,000 quotations (a quarter as many orders), on both engines side by side.
void runDocumentListBenchmark(QTextStream &out);

} // namespace ostrivo::bench
