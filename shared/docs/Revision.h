#pragma once
// How a kept revision of a quotation is named on screen and on paper.
#include <QString>

namespace ostrivo {

// "Rev. 3"; "" for 0 (no revision).
inline QString revisionLabel(int number)
{
    return number > 0 ? QStringLiteral("Rev. %1").arg(number) : QString();
}

} // namespace ostrivo
