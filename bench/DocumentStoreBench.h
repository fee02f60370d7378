#pragma once
#include <QTextStream>

namespace ostrivo::bench {

// Saving a 2,000-line quotation through the document store and then changes to
// 500 of its lines, beside a bulk insert of the same rows, on both engines.
void runDocumentStoreBenchmark(QTextStream &out);

} // namespace ostrivo::bench
