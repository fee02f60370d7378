// The date pattern is written out here, not with QDate::toString: its letters
// differ from the stored patterns (d, M, y by case; "h", "t" and others have
// meanings of their own there).
#include "shared/text/SqlFormat.h"

namespace ostrivo {

QString FormatSqlDate(const QDate &date, const QString &pattern)
{
    if (!date.isValid())
        return QString();
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        if (rest.startsWith(u"YYYY", Qt::CaseInsensitive)) {
            out += QString::number(date.year()).rightJustified(4, u'0');
            i += 4;
        } else if (rest.startsWith(u"MM", Qt::CaseInsensitive)) {
            out += QString::number(date.month()).rightJustified(2, u'0');
            i += 2;
        } else if (rest.startsWith(u"DD", Qt::CaseInsensitive)) {
            out += QString::number(date.day()).rightJustified(2, u'0');
            i += 2;
        } else {
            out += pattern.at(i);
            ++i;
        }
    }
    return out;
}

QString SQLOperator(int code)
{
    switch (code) {
    case 1: return QStringLiteral(" != ");
    case 2: return QStringLiteral(" Like ");
    default: return QStringLiteral(" = ");
    }
}

} // namespace ostrivo
