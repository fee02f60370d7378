#include "report/PdfCommand.h"

#include "report/DocumentMail.h"
#include "report/MailFolder.h"
#include "report/ReportLog.h"
#include "report/ReportRun.h"
#include "report/layout/ReportLayout.h"
#include "report/render/PagePainter.h"

#include <QFileInfo>

#include <optional>

namespace ostrivo::report {

namespace {
const QString kOption = QStringLiteral("--pdf");
const QString kMailOption = QStringLiteral("--mail");

// The request's document, or the command's failure.
std::optional<PdfCommandOutcome> prepare(PreparedReport &prepared)
{
    prepared = prepareReport();
    switch (prepared.outcome) {
    case PreparedReport::Outcome::Silent:
        return PdfCommandOutcome{1, QStringLiteral("Program klasöründe ayarlar.ini veya rp1.rtm yok.")};
    case PreparedReport::Outcome::Failed:
        return PdfCommandOutcome{1, prepared.failure};
    case PreparedReport::Outcome::Ready:
        break;
    }
    return std::nullopt;
}

} // namespace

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

    PreparedReport prepared;
    if (auto refused = prepare(prepared))
        return *refused;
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

bool isMailCommand(const QStringList &arguments)
{
    return arguments.contains(kMailOption);
}

PdfCommandOutcome runMailCommand()
{
    // The message for the terminal, one line break per line.
    const auto failed = [](QString message) {
        return PdfCommandOutcome{1, message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))};
    };
    PreparedReport prepared;
    if (auto refused = prepare(prepared))
        return failed(mailFailureMessage(refused->line, QString()));
    MailFolder folder;
    const MailOutcome mailed =
        mailDocument(prepared.document, layoutReport(prepared.document), folder);
    if (!mailed.ok)
        return failed(mailed.message);
    return {0, mailed.pdfPath};
}

} // namespace ostrivo::report
