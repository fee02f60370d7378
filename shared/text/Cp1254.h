#pragma once
// Windows-1254 (Turkish) code page, used wherever bytes must match what Turkish
// workstations stored: password digests and scrambled settings. Converted
// from a table of our own: Qt would go through ICU, whose converter data (about
// 1 MB) was loaded at start only to read the scrambled connection settings.
#include <QByteArray>
#include <QString>

namespace ostrivo {

// Characters without a Windows-1254 byte become '?', one per character (a
// character outside the BMP too), as Windows writes them.
QByteArray toCp1254(const QString &text);

// Every byte has a character: the five undefined bytes (0x81, 0x8D-0x90, 0x9D,
// 0x9E) map to the control characters of the same number, so bytes survive a
// round trip.
QString fromCp1254(const QByteArray &bytes);

} // namespace ostrivo
