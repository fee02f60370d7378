#pragma once
// Runs a program to its end, as a user or a script would start it.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ostrivo::test {

// A program of this build: in the folder ctest names, else beside the test program.
inline QString builtProgram(const QString &name)
{
    return QDir(qEnvironmentVariable("OSTRIVO_BIN_DIR", QCoreApplication::applicationDirPath()))
        .filePath(name);
}

struct ProgramRun {
    int exitCode = -1;  // -1 when it did not start, crashed or took over a minute
    QString output;     // standard output, then standard error
};

inline ProgramRun runProgram(const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &environment =
                                 QProcessEnvironment::systemEnvironment(),
                             const QString &workingDir = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {-1, program + QStringLiteral(": ") + process.errorString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

} // namespace ostrivo::test
