/*
 * Implements the program's self-description: help and version text written to standard output
 * before any application object exists, and the name and window icon set on the application
 * afterwards. presentProgram runs nameProgram and then useProgramIcon.
 */
#include "shared/ui/ProgramIdentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>

namespace ostrivo {

QString programVersion()
{
    // OSTRIVO_VERSION must be a string literal defined when this file is compiled.
    return QStringLiteral(OSTRIVO_VERSION);
}

QString helpText(const ProgramIdentity &program)
{
    QString text = QStringLiteral("Kullanım: %1 [SEÇENEK]\n%2\n\n").arg(program.name, program.summary);
    if (!program.options.isEmpty())
        text += program.options + QLatin1Char('\n');
    text += QStringLiteral("  --help       bu yardımı gösterir\n"
                           "  --version    sürümü gösterir\n");
    return text;
}

std::optional<int> answerInformationRequest(const ProgramIdentity &program,
                                            const QStringList &arguments)
{
    QTextStream out(stdout);
    // Arguments must match exactly; with both flags, --help wins.
    if (arguments.contains(QLatin1String("--help"))) {
        out << helpText(program);
        return 0;
    }
    if (arguments.contains(QLatin1String("--version"))) {
        out << program.name << QLatin1Char(' ') << programVersion() << Qt::endl;
        return 0;
    }
    return std::nullopt;
}

QStringList commandArguments(int argc, char **argv)
{
    QStringList arguments;
    // Starts at 1 to skip argv[0]; arguments are decoded with the local 8-bit encoding.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void nameProgram(const ProgramIdentity &program)
{
    QGuiApplication::setDesktopFileName(program.desktopEntry);
    QGuiApplication::setApplicationVersion(programVersion());
}

void useProgramIcon(const ProgramIdentity &program)
{
    const QIcon builtIn(QStringLiteral(":/icons/%1.svg").arg(program.desktopEntry));
    // The themed icon is used when the theme has one named after the desktop entry, else the
    // built-in SVG.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(program.desktopEntry, builtIn));
}

void presentProgram(const ProgramIdentity &program)
{
    nameProgram(program);
    useProgramIcon(program);
}

} // namespace ostrivo
