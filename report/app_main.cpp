// Rapor: print preview, printing and PDF of one document.
#include "report/PdfCommand.h"
#include "report/Trapor_formu.h"
#include "shared/text/ProgramLocale.h"
#include "shared/ui/ProgramFonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (ostrivo::report::isPdfCommand(arguments)) {
        // No window: fonts and painting only, with or without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("ZQT"));
        ostrivo::useProgramLocale();
        ostrivo::useProgramFonts();
        const auto outcome = ostrivo::report::runPdfCommand(arguments);
        QTextStream(outcome.exitCode == 0 ? stdout : stderr) << outcome.line << Qt::endl;
        return outcome.exitCode;
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZQT"));
    ostrivo::useProgramLocale();
    ostrivo::useProgramFonts();
    ostrivo::report::Trapor_formu window;
    window.show();
    return app.exec();
}
