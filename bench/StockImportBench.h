#pragma once
#include <QTextStream>

namespace ostrivo::bench {

// The stock import of a 20,000-row workbook on both engines: loading it into
// the scratch rows and transferring them, beside the floor of as many stock
// rows written through the engine's C API and read back.
void runStockImportBenchmark(QTextStream &out);
// Reading the 20,000-row workbook (.xlsx, and LibreOffice's .xls of it)
// beside LibreOffice converting it to CSV.
void runSheetReadingComparison(QTextStream &out);

} // namespace ostrivo::bench
