#pragma once
#include <QTextStream>

namespace ostrivo::bench {

// The delivery window's reads and "deliver every remainder" on an order of
// 5,000 lines, half of them partly delivered, on both engines.
void runDeliveryStoreBenchmark(QTextStream &out);

} // namespace ostrivo::bench
