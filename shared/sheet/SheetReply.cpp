// The .xls reader program's answer on its standard output: a magic, the form's
// version, the outcome, the error text and the rows, in QDataStream's Qt 6.0
// form so that both sides agree whatever Qt they run on.
#include "shared/sheet/Workbook.h"

#include <QDataStream>
#include <QIODevice>

namespace ostrivo::sheet::detail {

namespace {

constexpr quint32 kMagic = 0x4F58534C;  // "OXSL"
constexpr quint16 kVersion = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

} // namespace

QByteArray encodeSheet(const SheetData &sheet)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kVersion << qint32(sheet.status) << sheet.error << qint64(sheet.rows.size());
    for (const QStringList &row : sheet.rows)
        out << row;
    return bytes;
}

SheetData decodeSheet(const QByteArray &bytes)
{
    const SheetData malformed =
        unreadable(QStringLiteral("Excel okuyucu programın yanıtı anlaşılamadı."));
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 status = -1;
    SheetData sheet;
    qint64 rows = -1;
    in >> magic >> version >> status >> sheet.error >> rows;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion)
        return malformed;
    switch (status) {
    case qint32(SheetStatus::Read):
    case qint32(SheetStatus::NoSheet):
    case qint32(SheetStatus::Unreadable):
        sheet.status = SheetStatus(status);
        break;
    default:
        return malformed;
    }
    // Every row takes at least its four-byte length: a count beyond that is
    // a lie, and reserving for it would take memory the bytes never fill.
    if (rows < 0 || rows > (bytes.size() - in.device()->pos()) / 4)
        return malformed;
    sheet.rows.reserve(rows);
    for (qint64 r = 0; r < rows; ++r) {
        QStringList row;
        in >> row;
        if (in.status() != QDataStream::Ok)
            return malformed;
        sheet.rows.append(row);
    }
    if (!in.atEnd())
        return malformed;
    if (sheet.status == SheetStatus::Unreadable && sheet.error.isEmpty())
        sheet.error = QStringLiteral("Çalışma kitabı okunamadı.");
    return sheet;
}

} // namespace ostrivo::sheet::detail
