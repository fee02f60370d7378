#include "fuzz/FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace ostrivo::fuzz {

namespace {

// A memory-backed folder where there is one: every write of the settings file
// is synced to disk, which would otherwise bound the executions per second.
QString scratchTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
                             ? memory
                             : QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("ostrivo-fuzz-XXXXXX"));
}

} // namespace

QString scratchFile(const QString &name)
{
    static QTemporaryDir folder(scratchTemplate());
    if (!folder.isValid())
        fail("no temporary folder", __FILE__, __LINE__);
    return folder.filePath(name);
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("input file not written", __FILE__, __LINE__);
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

} // namespace ostrivo::fuzz
