#include "report/PdfCommand.h"

#include "report/DocumentMail.h"
#include "report/MailFolder.h"
#include "report/ReportLog.h"
#include "report/ReportRun.h"
#include "report/layout/ReportLayout.h"
#include "report/render/PagePainter.h"
#include "shared/ui/ProgramFonts.h"

#include <QFileInfo>

#include <future>
#include <optional>

namespace ostrivo::report {

namespace {
const QString kOption = QStringLiteral("--pdf");
const QString kMailOption = QStringLiteral("--mail");

// The command's failure when the run found no document to write.
std::optional<PdfCommandOutcome> refusal(const PreparedReport &prepared)
{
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

PdfCommandOutcome writeDocument(const QString &path, const PreparedReport &prepared)
{
    if (auto refused = refusal(prepared))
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

PdfCommandOutcome mailPrepared(const PreparedReport &prepared)
{
    // The message for the terminal, one line break per line.
    const auto failed = [](QString message) {
        return PdfCommandOutcome{1, message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))};
    };
    if (auto refused = refusal(prepared))
        return failed(mailFailureMessage(refused->line, QString()));
    MailFolder folder;
    const MailOutcome mailed =
        mailDocument(prepared.document, layoutReport(prepared.document), folder);
    if (!mailed.ok)
        return failed(mailed.message);
    return {0, mailed.pdfPath};
}

} // namespace

bool isPdfCommand(const QStringList &arguments)
{
    return arguments.contains(kOption);
}

bool isMailCommand(const QStringList &arguments)
{
    return arguments.contains(kMailOption);
}

PdfCommandOutcome runWindowlessCommand(const QStringList &arguments)
{
    const bool mail = isMailCommand(arguments);
    QString path;
    if (!mail) {
        // Refused before the request is taken: it stays for a correct command.
        const qsizetype at = arguments.indexOf(kOption);
        if (at < 0 || at + 1 >= arguments.size() || arguments.at(at + 1).isEmpty())
            return {2, QStringLiteral("Kullanım: Rapor --pdf DOSYA")};
        path = QFileInfo(arguments.at(at + 1)).absoluteFilePath();
    }

    // The request and its document are read on a worker thread while this one
    // loads the fonts: a server's start-up and password exchange cost about as
    // much as the whole PDF. The connection is made, used and closed in that
    // thread (Qt SQL's rule); only the plain document comes back.
    std::future<PreparedReport> pending = std::async(std::launch::async, &prepareReport);
    // The e-mail folders earlier runs left for their mail programs.
    std::future<int> swept = std::async(std::launch::async, &MailFolder::sweepLeftovers);
    // Meanwhile the fonts, and their engines for the layouts' own texts.
    useProgramFonts();
    for (const LayoutChoice layout : {LayoutChoice::One, LayoutChoice::Two}) {
        ReportDocument blank;
        blank.layout = layout;
        preparePdfFonts(layoutReport(blank));
    }
    const PreparedReport prepared = pending.get();
    swept.wait();
    return mail ? mailPrepared(prepared) : writeDocument(path, prepared);
}

} // namespace ostrivo::report
