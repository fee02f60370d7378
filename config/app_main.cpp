// KZVConfig: connection settings and database creation.
#include "config/CreateDatabaseCommand.h"
#include "config/RestoreBackup.h"
#include "config/Tconform.h"
#include "shared/text/ProgramLocale.h"
#include "shared/ui/ProgramFonts.h"
#include "shared/ini/ProgramFolder.h"
#include "shared/ui/ProgramIdentity.h"
#include "shared/ui/WindowPlaces.h"

#include <QApplication>
#include <QTextStream>

namespace {

// Text that identifies the program, ending with the usage lines for its two windowless commands.
const ostrivo::ProgramIdentity kKZVConfig{
    QStringLiteral("KZVConfig"), QStringLiteral("ostrivo-kzvconfig"),
    QStringLiteral("Veri tabanı bağlantısını ayarlar ve veri tabanını oluşturur."),
    QStringLiteral(
        "  --create-database [--demo-data] [--start-quotation N] [--start-order N]\n"
        "               ayarlar.ini'deki veri tabanını pencere açmadan oluşturur\n"
        "  --restore DOSYA --as AD\n"
        "               bir yedeği pencere açmadan yeni bir veri tabanına geri yükler")};

} // namespace

int main(int argc, char **argv)
{
    const QStringList arguments = ostrivo::commandArguments(argc, argv);
    // Information requests are answered, with their exit code, before any Qt application exists.
    if (const auto answered = ostrivo::answerInformationRequest(kKZVConfig, arguments))
        return *answered;

    // The create check takes priority, so arguments that name both commands run database creation.
    const bool create = ostrivo::config::isCreateDatabaseCommand(arguments);
    if (create || ostrivo::config::isRestoreCommand(arguments)) {
        // The windowless commands get only a QCoreApplication, so they run without a display.
        QCoreApplication app(argc, argv);
        const auto outcome = create ? ostrivo::config::runCreateDatabaseCommand(arguments)
                                    : ostrivo::config::runRestoreCommand(arguments);
        // A zero exit code prints the outcome line on standard output, and any other code prints
        // it on standard error.
        QTextStream(outcome.exitCode == 0 ? stdout : stderr) << outcome.line << Qt::endl;
        return outcome.exitCode;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KZVConfig"));
    ostrivo::presentProgram(kKZVConfig);
    ostrivo::useProgramLocale();
    ostrivo::useProgramFonts();
    // Declared before the window so that, since locals are destroyed in reverse order, it outlives
    // the window it watches through the application-wide event filter.
    ostrivo::ui::WindowPlaces places(ostrivo::settingsFilePath(), &ostrivo::ui::WindowPlaces::workstationUser);
    app.installEventFilter(&places);
    ostrivo::config::Tconform window;
    window.show();
    return app.exec();
}
