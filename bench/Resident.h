#pragma once
// The resident memory of a process, as Linux reports it in /proc/<pid>/status.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/types.h>

namespace ostrivo::bench {

// VmRSS of `pid` in kB; 0 when it cannot be read.
inline qint64 residentKb(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace ostrivo::bench
