// Rapor: print preview, printing and PDF of one document.
#include "report/MailFolder.h"
#include "report/PdfCommand.h"
#include "report/Trapor_formu.h"
#include "shared/text/ProgramLocale.h"
#include "shared/ui/ProgramFonts.h"
#include "shared/ini/ProgramFolder.h"
#include "shared/ui/ProgramIdentity.h"
#include "shared/ui/WindowPlaces.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

namespace {

const ostrivo::ProgramIdentity kRapor{
    QStringLiteral("Rapor"), QStringLiteral("ostrivo-rapor"),
    QStringLiteral("Ostrivo'nun istediği belgeyi önizler ve yazdırır; Ostrivo'nun yazdır "
                   "komutu onu başlatır."),
    QStringLiteral("  --pdf DOSYA  istenen belgeyi pencere açmadan PDF olarak DOSYA'ya yazar\n"
                   "  --mail       istenen belgeyi PDF olarak e-posta programında yeni bir iletiye ekler")};

} // namespace

int main(int argc, char **argv)
{
    const QStringList arguments = ostrivo::commandArguments(argc, argv);
    if (const auto answered = ostrivo::answerInformationRequest(kRapor, arguments))
        return *answered;

    if (ostrivo::report::isMailCommand(arguments) || ostrivo::report::isPdfCommand(arguments)) {
        // No window: fonts and painting only, with or without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("ZQT"));
        ostrivo::useProgramLocale();
        const auto outcome = ostrivo::report::runWindowlessCommand(arguments);
        QTextStream(outcome.exitCode == 0 ? stdout : stderr) << outcome.line << Qt::endl;
        return outcome.exitCode;
    }

    // The e-mail folders earlier runs left for their mail programs.
    ostrivo::report::MailFolder::sweepLeftovers();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZQT"));
    // The run ends the program itself, also after its last message box.
    QApplication::setQuitOnLastWindowClosed(false);
    ostrivo::presentProgram(kRapor);
    ostrivo::useProgramLocale();
    ostrivo::useProgramFonts();
    // Declared before the run, so the preview's place is stored as the run ends.
    ostrivo::ui::WindowPlaces places(ostrivo::settingsFilePath(), &ostrivo::ui::WindowPlaces::workstationUser);
    app.installEventFilter(&places);
    ostrivo::report::Trapor_formu run;
    run.start();
    return app.exec();
}
