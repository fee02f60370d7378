#pragma once
// A stand-in for xdg-email: a script in a folder of its own that records the
// arguments it was given (NUL-separated) and ends with a chosen exit code, and
// a temporary folder for the mail folders. `environment()` puts both in front
// for a program started from a test; `Use` does it for this process.
#include "support/EnvironmentValue.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace ostrivo::test {

// The ways of failing a stand-in can take, and the reason the message gives.
struct MailFailure {
    int exitCode;
    const char *reason;
};
inline constexpr MailFailure kMailFailures[] = {
    {-1, "xdg-email bulunamadı (xdg-utils paketi kurulu değil)."},
    {3, "Bu masaüstünde e-posta programı bulunamadı."},
    {4, "E-posta programı açılamadı (xdg-email çıkış kodu 4)."},
};

class MailStandIn {
public:
    // exitCode < 0: no xdg-email on the PATH at all. `before` runs after the
    // arguments are recorded (absolute paths: the PATH holds nothing else).
    explicit MailStandIn(int exitCode = 0, const QString &before = QString())
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
        if (exitCode < 0)
            return;
        QFile script(QDir(m_dir.path()).filePath(QStringLiteral("bin/xdg-email")));
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%1'\n"
                                    "%3\n"
                                    "exit %2\n")
                         .arg(recordPath())
                         .arg(exitCode)
                         .arg(before)
                         .toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString binFolder() const { return QDir(m_dir.path()).filePath(QStringLiteral("bin")); }
    QString tempFolder() const { return QDir(m_dir.path()).filePath(QStringLiteral("tmp")); }
    QString recordPath() const { return QDir(m_dir.path()).filePath(QStringLiteral("args")); }

    // What xdg-email was called with; empty when it was not called.
    QStringList arguments() const
    {
        QFile record(recordPath());
        if (!record.open(QIODevice::ReadOnly))
            return {};
        QStringList list = QString::fromUtf8(record.readAll()).split(QChar(0));
        list.removeLast();  // after the last NUL
        return list;
    }
    // The mail folders under the temporary folder.
    QStringList mailFolders() const
    {
        return QDir(tempFolder()).entryList({QStringLiteral("ostrivo-posta-*")},
                                            QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // PATH with only the stand-in's folder: the real xdg-email may be
    // installed and must not be found. The script needs no other program.
    QString path() const { return binFolder(); }

    QProcessEnvironment environment(QProcessEnvironment base) const
    {
        base.insert(QStringLiteral("PATH"), path());
        base.insert(QStringLiteral("TMPDIR"), tempFolder());
        return base;
    }

    // Sets PATH and TMPDIR of this process while it lives.
    class Use {
    public:
        explicit Use(const MailStandIn &standIn)
            : m_path("PATH", QFile::encodeName(standIn.path())),
              m_temp("TMPDIR", QFile::encodeName(standIn.tempFolder()))
        {
        }

    private:
        EnvironmentValue m_path;
        EnvironmentValue m_temp;
    };

private:
    QTemporaryDir m_dir;
};

} // namespace ostrivo::test
