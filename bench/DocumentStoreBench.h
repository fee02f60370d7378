#pragma once
#include <QTextStream>

namespace ostrivo::bench {

// Saving a 2,000-line quotation through the document store, changes to 500 of
// its lines and (PostgreSQL) a 10,000-line save, each beside its C API floor.
void runDocumentStoreBenchmark(QTextStream &out);

} // namespace ostrivo::bench
