#pragma once
// How a kept revision of a quotation is named on screen and on paper, and
// where it is kept.
#include <QString>

namespace ostrivo {

// "Rev. 3"; "" for 0 (no revision).
inline QString revisionLabel(int number)
{
    return number > 0 ? QStringLiteral("Rev. %1").arg(number) : QString();
}

// The tables of kept revisions: MTeklif's and DTeklif's columns, and REV_NO.
inline QString revisionHeaderTable() { return QStringLiteral("MTeklifRev"); }
inline QString revisionLineTable() { return QStringLiteral("DTeklifRev"); }

} // namespace ostrivo
