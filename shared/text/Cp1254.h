#pragma once
// Windows-1254 (Turkish) code page. Qt 6 has no codec for it, so the table is
// our own. Used wherever bytes must match what the older programs stored:
// password digests and scrambled settings.
#include <QByteArray>
#include <QString>

namespace ostrivo {

// Characters without a Windows-1254 byte become '?'.
QByteArray toCp1254(const QString &text);

// Every byte has a character: the five undefined bytes (0x81, 0x8D-0x90, 0x9D,
// 0x9E) map to the control characters of the same number, so bytes survive a
// round trip.
QString fromCp1254(const QByteArray &bytes);

} // namespace ostrivo
