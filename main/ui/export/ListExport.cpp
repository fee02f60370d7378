/*
 * Maps file endings to formats and writes a table through a temporary file that replaces the
 * target only once the whole export has succeeded. writeTable makes the temporary file in the
 * target's folder, lets the format's writer fill it, gives it the user's usual file mode and
 * renames it over the target. On cancel or failure, the QTemporaryFile removes it. The detail
 * helpers classify values and turn them into the texts the text formats use.
 */
#include "main/ui/export/ListExport.h"

#include "main/ui/export/ExportFormats.h"
#include "shared/text/DisplayFormat.h"
#include "shared/text/Dates.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace ostrivo::listexport {

namespace {

std::filesystem::path fsPath(const QString &path)
{
    // The path goes through the local file-name encoding, as QFile does, so both name the same
    // file.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// 0666 less the process's umask. umask() can only be read by setting it, so
// it is set back at once.
std::filesystem::perms umaskMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // For example, a umask of 022 gives 0644.
    return static_cast<std::filesystem::perms>(0666 & ~mask);
}

} // namespace

std::optional<ExportFormat> formatOfFile(const QString &path)
{
    // Only the last suffix counts, lower-cased: "liste.tar.CSV" is Csv.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"csv")
        return ExportFormat::Csv;
    if (suffix == u"xlsx")
        return ExportFormat::Xlsx;
    if (suffix == u"html" || suffix == u"htm")
        return ExportFormat::Html;
    if (suffix == u"pdf")
        return ExportFormat::Pdf;
    if (suffix == u"sqlite" || suffix == u"db")
        return ExportFormat::Sqlite;
    return std::nullopt;
}

QString exportFileFilter()
{
    // Each pattern matches an ending that formatOfFile accepts.
    return QStringLiteral("MS Excel (*.xlsx);;CSV, noktalı virgülle ayrılmış (*.csv);;HTML (*.html *.htm);;"
                          "PDF (*.pdf);;SQLite (*.sqlite *.db)");
}

ExportOutcome writeTable(const ExportTable &table, ExportFormat format, const QString &path,
                         const ExportProgress &progress)
{
    const QFileInfo target(path);
    // Checked first, so a missing folder gets its own message rather than the temporary file's
    // error.
    if (!target.absoluteDir().exists())
        return detail::failed(QStringLiteral("Klasör bulunamadı: ") + target.absolutePath());
    // A name of our own in the target's folder, so that the rename at the end
    // stays on one file system and replaces the target in one step.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.")
                             + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return detail::failed(temporary.errorString() + QStringLiteral(": ") + path);
    // Closed again so that the writer can open the path itself; the object still owns the file and
    // removes it on scope exit.
    temporary.close();
    const QString partial = temporary.fileName();

    ExportOutcome outcome;
    switch (format) {
    case ExportFormat::Csv: outcome = detail::writeCsv(table, partial, progress); break;
    case ExportFormat::Xlsx: outcome = detail::writeXlsx(table, partial, progress); break;
    case ExportFormat::Html: outcome = detail::writeHtml(table, partial, progress); break;
    case ExportFormat::Pdf: outcome = detail::writePdf(table, partial, progress); break;
    case ExportFormat::Sqlite: outcome = detail::writeSqlite(table, partial, progress); break;
    }
    if (outcome.status != ExportStatus::Written)
        return outcome;  // the temporary file goes with `temporary`

    // The temporary file is owner-only; the export gets the mode any new file
    // of the user gets (0666 less the umask).
    std::error_code error;
    std::filesystem::permissions(fsPath(partial), umaskMode(), error);
    if (error)
        return detail::failed(QString::fromStdString(error.message()) + QStringLiteral(": ") + path);
    std::filesystem::rename(fsPath(partial), fsPath(target.absoluteFilePath()), error);
    if (error)
        return detail::failed(QString::fromStdString(error.message()) + QStringLiteral(": ") + path);
    // Only after a successful rename does the file stop being removed on scope exit, since it now
    // has the target's name.
    temporary.setAutoRemove(false);
    return outcome;
}

namespace detail {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        // A numeric type holding null, such as an empty database field, is not a number.
        return !value.isNull();
    default:
        return false;
    }
}

bool isDate(const QVariant &value)
{
    return !value.isNull()
        && (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime);
}

QString shownText(const ExportTable &table, qsizetype row, qsizetype column)
{
    // Falls back to cellText when the table has no shown text for that cell, as with a table built
    // without the shown list.
    if (row < table.shown.size() && column < table.shown.at(row).size())
        return table.shown.at(row).at(column);
    return cellText(table.rows.at(row).value(column), true);
}

QString cellText(const QVariant &value, bool grouped)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Without grouping, the result is the shortest text that reads back as the same number,
        // e.g. 1234.5 as 1234,5 where the decimal separator is a comma.
        if (grouped)
            return FormatDisplay(QStringLiteral(",0.####"), value.toDouble());
        QLocale plain;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    case QMetaType::QDate:
        return displayDate(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // A date-time at exactly midnight is shown like a plain date; any other time adds hours
        // and minutes.
        return moment.time() == QTime(0, 0)
            ? displayDate(moment.date())
            : moment.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    }
    default:
        return value.toString();
    }
}

} // namespace detail

} // namespace ostrivo::listexport
