#pragma once
#include <QTextStream>

namespace ostrivo::bench {

// `Rapor --pdf` of a one-page order read from each engine, started afresh
// each time, beside pdf_floor.
void runRaporRunBenchmark(QTextStream &out);

} // namespace ostrivo::bench
