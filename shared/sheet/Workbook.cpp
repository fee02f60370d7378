/*
 * Reads only the first eight bytes of the file, and by their signature sends a zip to the .xlsx
 * reader and a compound document to the .xls reader program; only when neither signature matches
 * does the extension choose, and anything else is Unreadable. The two-argument form passes a
 * default ReadControl, so rows are bounded only by kMaxRow and nothing cancels.
 */
#include "shared/sheet/Workbook.h"

#include <QFile>
#include <QFileInfo>

namespace ostrivo::sheet {

SheetData readFirstSheet(const QString &path, const QLocale &locale)
{
    return readFirstSheet(path, locale, ReadControl());
}

SheetData readFirstSheet(const QString &path, const QLocale &locale, const ReadControl &control)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return detail::unreadable(QStringLiteral("Dosya açılamadı: %1").arg(file.errorString()));
    const QByteArray head = file.read(8);
    file.close();
    if (head.startsWith("PK\x03\x04"))
        return detail::readXlsx(path, locale, control);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return detail::readXlsInChild(path, locale, detail::xlsReaderProgram(), control);
    // A file too short for a signature, or an empty one, reaches this extension check.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return detail::readXlsx(path, locale, control);
    if (suffix == QLatin1String("xls"))
        return detail::readXlsInChild(path, locale, detail::xlsReaderProgram(), control);
    return detail::unreadable(QStringLiteral("Dosya bir Excel çalışma kitabı değil."));
}

} // namespace ostrivo::sheet
