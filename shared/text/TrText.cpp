// Our own table, because the stored names follow exactly this rule:
// QLocale(Turkish).toUpper also upper-cases â î û and other letters and may
// change the length ("ß" -> "SS"), so keys stored earlier would stop matching.
#include "shared/text/TrText.h"

namespace ostrivo {

namespace {

char16_t trUpper(char16_t c)
{
    switch (c) {
    case u'i': return u'İ';
    case u'ı': return u'I';
    case u'ç': return u'Ç';
    case u'ğ': return u'Ğ';
    case u'ö': return u'Ö';
    case u'ş': return u'Ş';
    case u'ü': return u'Ü';
    default:
        if (c >= u'a' && c <= u'z')
            return char16_t(c - u'a' + u'A');
        return c;
    }
}

} // namespace

QString TrUpperCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = QChar(trUpper(c.unicode()));
    return out;
}

QString TrStoredText(const QString &typed)
{
    return TrUpperCase(typed.trimmed());
}

} // namespace ostrivo
