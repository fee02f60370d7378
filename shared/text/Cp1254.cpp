#include "shared/text/Cp1254.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace ostrivo {

namespace {
constexpr char kCodePage[] = "windows-1254";
constexpr char kIcuSubstitute = '\x1A';

// Digests and scrambled values made without the code page would be wrong, not
// missing: a Qt without the converter cannot run these programs.
template <typename Converter>
Converter &checked(Converter &converter)
{
    if (!converter.isValid())
        qFatal("Qt cannot convert %s text (built without ICU)", kCodePage);
    return converter;
}
} // namespace

QByteArray toCp1254(const QString &text)
{
    QStringEncoder encoder(kCodePage);
    QByteArray out = checked(encoder).encode(text);
    if (!out.contains(kIcuSubstitute))
        return out;
    // ICU writes SUB for a character without a byte; Windows writes '?'. Each
    // character is one byte, so the character of each SUB is known.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() != out.size())
        return out.replace(kIcuSubstitute, '?');
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out.at(i) == kIcuSubstitute && characters.at(i) != 0x1A)
            out[i] = '?';
    }
    return out;
}

QString fromCp1254(const QByteArray &bytes)
{
    QStringDecoder decoder(kCodePage);
    return checked(decoder).decode(bytes);
}

} // namespace ostrivo
