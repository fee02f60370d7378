/*
 * Writes a short line to rwok.txt in the folder, flushes, closes and deletes it, returning the
 * device's error text at the first failing step.
 */
#include "shared/ini/WriteProbe.h"

#include <QDir>
#include <QFile>

namespace ostrivo {

std::optional<QString> probeWritable(const QString &folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral("rwok.txt")));
    const QByteArray line("RW_OK.\n");
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate) || probe.write(line) != line.size()
        || !probe.flush())
        return probe.errorString();
    probe.close();
    if (!probe.remove())
        return probe.errorString();
    return std::nullopt;
}

} // namespace ostrivo
