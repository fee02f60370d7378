#include "report/MailFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace ostrivo::report {

namespace {

// Names the process that made the folder, while it runs.
const QString kOwnerName = QStringLiteral(".rapor-pid");

bool ownerRunning(const QString &folder)
{
    QFile owner(QDir(folder).filePath(kOwnerName));
    if (!owner.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const qint64 pid = owner.read(32).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString MailFolder::namePrefix()
{
    return QStringLiteral("ostrivo-posta-");
}

MailFolder::MailFolder()
    : m_dir(std::make_unique<QTemporaryDir>(QDir::temp().filePath(namePrefix() +
                                                                   QStringLiteral("XXXXXX"))))
{
    if (!m_dir->isValid())
        return;
    // mkdtemp already makes it 0700; say so in case the platform did not.
    QFile::setPermissions(m_dir->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile owner(m_dir->filePath(kOwnerName));
    if (owner.open(QIODevice::WriteOnly))
        owner.write(QByteArray::number(QCoreApplication::applicationPid()));
}

MailFolder::~MailFolder()
{
    // A kept folder is left for the next start to sweep.
    if (m_dir->isValid())
        QFile::remove(m_dir->filePath(kOwnerName));
}

bool MailFolder::isValid() const
{
    return m_dir->isValid();
}

QString MailFolder::error() const
{
    return m_dir->errorString();
}

QString MailFolder::path() const
{
    return m_dir->path();
}

QString MailFolder::filePath(const QString &name) const
{
    return m_dir->filePath(name);
}

void MailFolder::keep()
{
    m_dir->setAutoRemove(false);
}

int MailFolder::sweepLeftovers()
{
    const QDir temp = QDir::temp();
    const QFileInfoList folders =
        temp.entryInfoList({namePrefix() + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    int removed = 0;
    for (const QFileInfo &folder : folders) {
        // Only real folders of this user: the temporary folder is shared.
        if (folder.isSymLink() || folder.ownerId() != ::geteuid())
            continue;
        // A Rapor still running may have just handed its PDF on.
        if (ownerRunning(folder.filePath()))
            continue;
        if (QDir(folder.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace ostrivo::report
