#pragma once
// What a program tells about itself: --help and --version on the command line,
// answered before any window or display is needed; the version for the About
// window; and, once the application object exists, the desktop entry its
// windows belong to (their window class) and the window icon.
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrivo {

struct ProgramIdentity {
    QString name;          // "Rapor"
    QString desktopEntry;  // "ostrivo-rapor": the .desktop file and the icon
    QString summary;       // one line on what the program does
    QString options;       // the program's own option lines for --help, or empty
};

// The version of this build ("1.0").
QString programVersion();

// The text --help prints.
QString helpText(const ProgramIdentity &program);

// With --help or --version among the arguments: prints the answer to standard
// output and gives the exit code 0. Nothing otherwise.
std::optional<int> answerInformationRequest(const ProgramIdentity &program,
                                            const QStringList &arguments);

// The arguments of main() as texts, without the program's name.
QStringList commandArguments(int argc, char **argv);

// Needs the application object: the desktop file name and the window icon (from
// the icon theme when the entry's icon is installed there, else built in).
void presentProgram(const ProgramIdentity &program);
// Its two halves. The name goes before any window is made; the icon may come
// later (the windows take it then): its theme search and the rendering of its
// picture for every window are most of what a program does before its first
// window appears.
void nameProgram(const ProgramIdentity &program);
void useProgramIcon(const ProgramIdentity &program);

} // namespace ostrivo
