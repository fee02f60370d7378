#pragma once
// The writers behind writeTable, one per format. Each writes the whole table
// to `path` (a temporary file that the caller renames) and tells progress.
#include "main/ui/export/ListExport.h"

namespace ostrivo::listexport::detail {

// How often the writers tell progress, in rows.
inline constexpr qsizetype kProgressStep = 256;

// Tells progress every kProgressStep rows and at the end; false once cancelled.
class ProgressTicker {
public:
    ProgressTicker(const ExportProgress &progress, qsizetype total)
        : m_progress(progress), m_total(total)
    {
    }
    // Call after each row; false when the user cancelled.
    bool rowDone(qsizetype done)
    {
        if (!m_progress || (done % kProgressStep != 0 && done != m_total))
            return true;
        return m_progress(done, m_total);
    }

private:
    const ExportProgress &m_progress;
    qsizetype m_total;
};

// A value as the text formats show it: numbers with the locale's decimal
// separator (grouped when `grouped`), dates dd.mm.yyyy.
QString cellText(const QVariant &value, bool grouped);
// The text of a cell on a page (HTML, PDF): as the list showed it, else cellText.
QString shownText(const ExportTable &table, qsizetype row, qsizetype column);
bool isNumber(const QVariant &value);
bool isDate(const QVariant &value);  // QDate, or QDateTime

ExportOutcome writeCsv(const ExportTable &table, const QString &path, const ExportProgress &progress);
ExportOutcome writeHtml(const ExportTable &table, const QString &path, const ExportProgress &progress);
ExportOutcome writeXlsx(const ExportTable &table, const QString &path, const ExportProgress &progress);
ExportOutcome writePdf(const ExportTable &table, const QString &path, const ExportProgress &progress);
ExportOutcome writeSqlite(const ExportTable &table, const QString &path, const ExportProgress &progress);

inline ExportOutcome written()
{
    return {ExportStatus::Written, {}};
}
inline ExportOutcome cancelled()
{
    return {ExportStatus::Cancelled, {}};
}
inline ExportOutcome failed(const QString &error)
{
    return {ExportStatus::Failed, error};
}

} // namespace ostrivo::listexport::detail
