#pragma once
// Starting a program for a benchmark without anything of Qt's in between:
// posix_spawn with the environment of this process plus some settings.
#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace ostrivo::bench {

// The id of the started program; -1 when it could not be started.
inline pid_t spawnProgram(const QString &program, const QStringList &arguments,
                          const QStringList &environment)
{
    QList<QByteArray> env;
    for (char **e = environ; *e; ++e)
        env << QByteArray(*e);
    for (const QString &entry : environment)
        env << entry.toLocal8Bit();
    QList<QByteArray> args{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        args << QFile::encodeName(argument);
    std::vector<char *> envp, argv;
    for (QByteArray &entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    for (QByteArray &argument : args)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Its output is not the benchmark's.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : -1;
}

// The exit code of a program that ended normally; -1 otherwise.
inline int waitProgram(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace ostrivo::bench
