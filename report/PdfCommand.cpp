#include "report/PdfCommand.h"

#include "report/ReportLog.h"
#include "report/ReportRun.h"
#include "report/layout/ReportLayout.h"
#include "report/render/PagePainter.h"

#include <QFileInfo>

namespace ostrivo::report {

namespace {
const QString kOption = QStringLiteral("--pdf");
}

bool isPdfCommand(const QStringList &arguments)
{
    return arguments.contains(kOption);
}

PdfCommandOutcome runPdfCommand(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(kOption);
    if (at < 0 || at + 1 >= arguments.size() || arguments.at(at + 1).isEmpty())
        return {2, QStringLiteral("Kullanım: Rapor --pdf DOSYA")};
    const QString path = QFileInfo(arguments.at(at + 1)).absoluteFilePath();

    const PreparedReport prepared = prepareReport();
    switch (prepared.outcome) {
    case PreparedReport::Outcome::Silent:
        return {1, QStringLiteral("Program klasöründe ayarlar.ini veya rp1.rtm yok.")};
    case PreparedReport::Outcome::Failed:
        return {1, prepared.failure};
    case PreparedReport::Outcome::Ready:
        break;
    }
    const LaidOutReport report = layoutReport(prepared.document);
    const PaintOutcome written = writePdf(report, path);
    if (!written.ok) {
        const QString message = QStringLiteral("PDF kaydedilemedi: ") + written.error
                                + QStringLiteral(" (") + path + QLatin1Char(')');
        WriteReportLog(message);
        return {1, message};
    }
    return {0, QStringLiteral("%1 (%2 sayfa)").arg(path).arg(report.pages.size())};
}

} // namespace ostrivo::report
