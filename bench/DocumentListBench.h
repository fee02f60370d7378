#pragma once
#include <QTextStream>

namespace ostrivo::bench {

// The saved-document lists at 200,000 quotations (a quarter as many orders),
// on both engines: the time from opening a list to its first screen painted in
// a real table view, with every criterion of the criteria panel and a sort by
// a clicked column title, each beside the paint floor (the same view painting
// the same rows from memory), taking turns; the worst named. Then the memory
// of a list read to its end and after it closes, and Ctrl+End / Ctrl+Home.
// Needs a QApplication.
void runDocumentListBenchmark(QTextStream &out);

} // namespace ostrivo::bench
