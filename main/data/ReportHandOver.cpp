/*
 * Writes a report request into the settings file and then starts Rapor from the program folder. A
 * plain hand-over is detached and unwatched. A mail hand-over runs Rapor with --mail as an
 * application-owned QProcess, whose exit or start failure is turned into an error window later.
 * Either way, a failed write is shown to the user and nothing is started.
 */
#include "main/data/ReportHandOver.h"

#include "main/data/TDATALAR.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ReportRequest.h"
#include "shared/ui/Desktop.h"
#include "shared/ui/Msg.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <optional>

namespace ostrivo {

namespace {

// Also the marker searched for in Rapor's stderr, so Rapor's own failure text must begin with this
// exact sentence.
const QString kMailFailed = QStringLiteral("E-posta hazırlanamadı.");

// Writes `request` for Rapor and gives Rapor's path; nothing, with the user
// told, when the settings file could not be written.
std::optional<QString> writeForRapor(TDATALAR &data, const ReportRequest &request)
{
    IniFile settings(data.settingsFile());
    if (!writeReportRequest(settings, request)) {
        ui::Msg::warn(settings.notWrittenMessage());
        return std::nullopt;
    }
    return data.programFile(QStringLiteral("Rapor"));
}

} // namespace

void handToRapor(TDATALAR &data, const ReportRequest &request)
{
    const std::optional<QString> program = writeForRapor(data, request);
    // A missing program file is skipped silently here, unlike in mailThroughRapor.
    if (program && QFileInfo(*program).isFile())
        ui::Desktop::startDetached(*program, {}, data.programFolder());
}

void mailThroughRapor(TDATALAR &data, const ReportRequest &request)
{
    const std::optional<QString> found = writeForRapor(data, request);
    if (!found)
        return;
    const QString &program = *found;
    if (!QFileInfo(program).isFile()) {
        ui::Msg::error(ui::lineBreakFirst(kMailFailed + QStringLiteral("\r\nRapor programı bulunamadı: ")
                                          + program));
        return;
    }
    // Owned by the application, not the window: closing the editor must not
    // end Rapor halfway.
    auto *rapor = new QProcess(QCoreApplication::instance());
    rapor->setProgram(program);
    rapor->setArguments({QStringLiteral("--mail")});
    rapor->setWorkingDirectory(data.programFolder());
    // Only stdin and stdout are sent to the null device; stderr stays piped so the finished
    // handler can read it.
    rapor->setStandardInputFile(QProcess::nullDevice());
    rapor->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(rapor, &QProcess::finished, rapor, [rapor](int code, QProcess::ExitStatus status) {
        rapor->deleteLater();
        // Exit code 0 with a normal exit shows nothing.
        if (status == QProcess::NormalExit && code == 0)
            return;
        // Rapor's last words on stderr; anything the platform printed before
        // them is left out.
        const QString output = QString::fromUtf8(rapor->readAllStandardError());
        // When the marker is absent, lastIndexOf gives -1, max turns it into 0, and the whole
        // stderr is kept. With "warning\nE-posta hazırlanamadı. …" only the text from the marker
        // on is shown.
        QString text = output.mid(std::max<qsizetype>(0, output.lastIndexOf(kMailFailed))).trimmed();
        if (text.isEmpty())
            text = kMailFailed + QStringLiteral("\nRapor yarıda kaldı.");
        ui::Msg::error(ui::lineBreakFirst(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));
    });
    QObject::connect(rapor, &QProcess::errorOccurred, rapor, [rapor](QProcess::ProcessError error) {
        // Other errors such as a crash are followed by finished, which does the clean-up. A
        // process that failed to start emits no finished, so it is deleted here.
        if (error != QProcess::FailedToStart)
            return;
        rapor->deleteLater();
        ui::Msg::error(ui::lineBreakFirst(kMailFailed + QStringLiteral("\r\nRapor başlatılamadı: ")
                                          + rapor->errorString()));
    });
    rapor->start();
}

} // namespace ostrivo
