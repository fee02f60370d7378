#pragma once
#include <QTextStream>

namespace ostrivo::bench {

// The stock picker's search over 50,000 items on both engines: the first page
// and, for comparison, every match read at once.
void runStockSearchBenchmark(QTextStream &out);

} // namespace ostrivo::bench
