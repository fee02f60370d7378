// KZVConfig: connection settings and database creation.
#include "config/CreateDatabaseCommand.h"
#include "config/RestoreBackup.h"
#include "config/Tconform.h"
#include "shared/text/ProgramLocale.h"
#include "shared/ui/ProgramFonts.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const bool create = ostrivo::config::isCreateDatabaseCommand(arguments);
    if (create || ostrivo::config::isRestoreCommand(arguments)) {
        QCoreApplication app(argc, argv);
        const auto outcome = create ? ostrivo::config::runCreateDatabaseCommand(arguments)
                                    : ostrivo::config::runRestoreCommand(arguments);
        QTextStream(outcome.exitCode == 0 ? stdout : stderr) << outcome.line << Qt::endl;
        return outcome.exitCode;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KZVConfig"));
    ostrivo::useProgramLocale();
    ostrivo::useProgramFonts();
    ostrivo::config::Tconform window;
    window.show();
    return app.exec();
}
