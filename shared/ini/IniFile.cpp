// Our own reader and writer, because QSettings does not fit the shared file:
// its keys are case-sensitive on Linux, it rewrites the whole file in its own
// order and escaping (dropping comments), and it does not keep the file
// owner-only.
#include "shared/ini/IniFile.h"

#include <QByteArrayList>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

#include <utility>

namespace ostrivo {

namespace {

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

struct Content
{
    QByteArrayList lines; // without their '\n'
    bool endsWithNewline = true;
};

// False when the file exists but cannot be read; a missing file is empty.
bool load(const QString &path, Content *content)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (data.isEmpty())
        return true;
    content->lines = data.split('\n');
    content->endsWithNewline = data.endsWith('\n');
    if (content->endsWithNewline)
        content->lines.removeLast();
    return true;
}

QString textOf(const QByteArray &line)
{
    return QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line);
}

bool isComment(const QString &trimmed)
{
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section named by a header line "[name]".
bool sectionHeader(const QString &text, QString *name)
{
    const QString trimmed = text.trimmed();
    const qsizetype close = trimmed.indexOf(u']');
    if (!trimmed.startsWith(u'[') || close < 0)
        return false;
    *name = trimmed.mid(1, close - 1).trimmed();
    return true;
}

// Position of the '=' of a key line, or -1 for any other line.
qsizetype equalsOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (isComment(trimmed) || trimmed.startsWith(u'['))
        return -1;
    return text.indexOf(u'=');
}

struct Location
{
    qsizetype header = -1;      // header line of the first matching section
    qsizetype keyLine = -1;     // first line of the key in that section
    qsizetype lastKeyLine = -1; // last key line of that section
};

Location locate(const QByteArrayList &lines, const QString &section, const QString &key)
{
    Location at;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = textOf(lines.at(i));
        QString name;
        if (sectionHeader(text, &name)) {
            if (at.header >= 0)
                break; // end of the first matching section
            if (sameName(name, section))
                at.header = i;
            continue;
        }
        if (at.header < 0)
            continue;
        const qsizetype equals = equalsOf(text);
        if (equals < 0)
            continue;
        at.lastKeyLine = i;
        if (at.keyLine < 0 && sameName(text.left(equals).trimmed(), key))
            at.keyLine = i;
    }
    return at;
}

bool storable(const QString &section, const QString &key, const QString &value)
{
    auto hasBreak = [](const QString &s) {
        return s.contains(u'\n') || s.contains(u'\r');
    };
    if (section.isEmpty() || key.isEmpty() || hasBreak(section) || hasBreak(key)
        || hasBreak(value))
        return false;
    return !section.contains(u']') && !key.contains(u'=') && !isComment(key)
           && !key.startsWith(u'[');
}

bool save(const QString &path, const Content &content)
{
    QByteArray data = content.lines.join('\n');
    if (content.endsWithNewline && !content.lines.isEmpty())
        data += '\n';
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Restrict the new file before it takes the old one's place.
    file.setPermissions(kOwnerOnly);
    if (file.write(data) != data.size() || !file.commit())
        return false;
    return QFile::setPermissions(path, kOwnerOnly);
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QString IniFile::notWrittenMessage() const
{
    return QStringLiteral("Ayarlar kaydedilemedi: %1").arg(m_path);
}

bool IniFile::exists() const
{
    return QFile::exists(m_path);
}

IniValues IniFile::snapshot() const
{
    Content content;
    IniValues values;
    if (load(m_path, &content))
        values.m_lines = std::move(content.lines);
    return values;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    return snapshot().readString(section, key, defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return snapshot().readInteger(section, key, defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return snapshot().readBool(section, key, defaultValue);
}

QString IniValues::readString(const QString &section, const QString &key,
                              const QString &defaultValue) const
{
    const Location at = locate(m_lines, section.trimmed(), key.trimmed());
    if (at.keyLine < 0)
        return defaultValue;
    const QString text = textOf(m_lines.at(at.keyLine));
    return text.mid(text.indexOf(u'=') + 1);
}

int IniValues::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    const int value = readString(section, key).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

bool IniValues::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    bool ok = false;
    const qlonglong value = readString(section, key).trimmed().toLongLong(&ok);
    return ok ? value != 0 : defaultValue;
}

namespace {

// Sets one key in the loaded lines: changes it in place, or adds it at the end
// of its section, or adds the section at the end of the file.
void apply(Content &content, const QString &sectionName, const QString &keyName,
           const QString &value)
{
    // New lines follow the file's line ends.
    const QByteArray lineEnd =
        !content.lines.isEmpty() && content.lines.first().endsWith('\r') ? "\r" : "";
    const QByteArray keyLine = keyName.toUtf8() + '=' + value.toUtf8() + lineEnd;
    const Location at = locate(content.lines, sectionName, keyName);
    if (at.keyLine >= 0) {
        QByteArray &line = content.lines[at.keyLine];
        const QByteArray oldEnd = line.endsWith('\r') ? "\r" : "";
        line = line.left(line.indexOf('=') + 1) + value.toUtf8() + oldEnd;
    } else if (at.header >= 0) {
        content.lines.insert((at.lastKeyLine >= 0 ? at.lastKeyLine : at.header) + 1, keyLine);
    } else {
        if (!content.lines.isEmpty() && !textOf(content.lines.last()).trimmed().isEmpty())
            content.lines.append(lineEnd);
        content.lines.append('[' + sectionName.toUtf8() + ']' + lineEnd);
        content.lines.append(keyLine);
        content.endsWithNewline = true;
    }
}

// How long a writer waits for another one; and the age after which a lock
// file left by a program that died is taken over.
constexpr int kLockWaitMs = 5000;
constexpr int kStaleLockMs = 10000;

} // namespace

IniBatch &IniBatch::setString(const QString &section, const QString &key, const QString &value)
{
    m_entries.append({section.trimmed(), key.trimmed(), value});
    return *this;
}

IniBatch &IniBatch::setInteger(const QString &section, const QString &key, int value)
{
    return setString(section, key, QString::number(value));
}

IniBatch &IniBatch::setBool(const QString &section, const QString &key, bool value)
{
    return setString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::write(const IniBatch &batch)
{
    return change([&batch](const IniValues &) { return batch; });
}

bool IniFile::change(const std::function<IniBatch(const IniValues &)> &decide)
{
    // Read, change and replace under the lock: a writer in another program
    // waits, then reads the file with these keys in it.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs))
        return false;
    Content content;
    if (!load(m_path, &content))
        return false;
    IniValues current;
    current.m_lines = content.lines;
    const IniBatch batch = decide(current);
    if (batch.entries().isEmpty())
        return true;
    for (const IniBatch::Entry &entry : batch.entries()) {
        if (!storable(entry.section, entry.key, entry.value))
            return false;
    }
    for (const IniBatch::Entry &entry : batch.entries())
        apply(content, entry.section, entry.key, entry.value);
    return save(m_path, content);
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    return write(IniBatch().setString(section, key, value));
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace ostrivo
