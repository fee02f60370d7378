#include "main/data/ReportHandOver.h"

#include "main/data/TDATALAR.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ReportRequest.h"
#include "shared/ui/Desktop.h"
#include "shared/ui/Msg.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace ostrivo {

bool handToRapor(TDATALAR &data, const ReportRequest &request)
{
    IniFile settings(data.settingsFile());
    if (!writeReportRequest(settings, request))
        return false;
    const QString program = data.programFile(QStringLiteral("Rapor"));
    if (QFileInfo(program).isFile())
        ui::Desktop::startDetached(program, {}, data.programFolder());
    return true;
}

bool mailThroughRapor(TDATALAR &data, const ReportRequest &request)
{
    IniFile settings(data.settingsFile());
    if (!writeReportRequest(settings, request))
        return false;
    const QString program = data.programFile(QStringLiteral("Rapor"));
    if (!QFileInfo(program).isFile()) {
        ui::Msg::error(ui::lineBreakFirst(QStringLiteral("E-posta hazırlanamadı.\r\n"
                                                         "Rapor programı bulunamadı: ")
                                          + program));
        return true;
    }
    // Owned by the application, not the window: closing the editor must not
    // end Rapor halfway.
    auto *rapor = new QProcess(QCoreApplication::instance());
    rapor->setProgram(program);
    rapor->setArguments({QStringLiteral("--mail")});
    rapor->setWorkingDirectory(data.programFolder());
    rapor->setStandardInputFile(QProcess::nullDevice());
    rapor->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(rapor, &QProcess::finished, rapor, [rapor](int code, QProcess::ExitStatus status) {
        rapor->deleteLater();
        if (status == QProcess::NormalExit && code == 0)
            return;
        // Rapor's last words on stderr; anything the platform printed before
        // them is left out.
        const QString output = QString::fromUtf8(rapor->readAllStandardError());
        const QString heading = QStringLiteral("E-posta hazırlanamadı.");
        QString text = output.mid(std::max<qsizetype>(0, output.lastIndexOf(heading))).trimmed();
        if (text.isEmpty())
            text = heading + QStringLiteral("\nRapor yarıda kaldı.");
        ui::Msg::error(ui::lineBreakFirst(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));
    });
    QObject::connect(rapor, &QProcess::errorOccurred, rapor, [rapor](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        rapor->deleteLater();
        ui::Msg::error(ui::lineBreakFirst(QStringLiteral("E-posta hazırlanamadı.\r\nRapor başlatılamadı: ")
                                          + rapor->errorString()));
    });
    rapor->start();
    return true;
}

} // namespace ostrivo
