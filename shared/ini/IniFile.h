#pragma once
// Reader and writer of the shared settings file. Every call opens the file
// anew, so the programs sharing it always see each other's latest values.
//
// Section and key names compare without regard to case; the first section of
// a name counts. A value is everything after the first '=' up to the end of
// the line (only a trailing '\r' is dropped), so blanks at either end are
// kept. Lines starting with ';' or '#' are comments.
//
// A write changes or adds its keys and leaves every other line of the file
// byte for byte as it was. All keys of one write go into the file together in
// one atomic replacement, made under a lock file ("ayarlar.ini.lock") so that
// two programs writing at once do not lose each other's keys. The file is left
// readable and writable by its owner only, since it holds connection
// credentials.
#include <QByteArrayList>
#include <QList>
#include <QString>

#include <functional>

namespace ostrivo {

// The keys of one change, written by IniFile::write all together or not at all.
class IniBatch
{
public:
    IniBatch &setString(const QString &section, const QString &key, const QString &value);
    IniBatch &setInteger(const QString &section, const QString &key, int value);
    IniBatch &setBool(const QString &section, const QString &key, bool value); // "1" / "0"

    struct Entry
    {
        QString section, key, value;
    };
    const QList<Entry> &entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

// The file's keys as they stood at one reading. Values that belong together
// (a report request, the connection settings) are read from one snapshot, so
// a write by another program between two keys cannot mix old and new.
class IniValues
{
public:
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    // Absent or not a whole number (blanks around it allowed): defaultValue.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // A whole number other than 0 is true; absent or not a number: defaultValue.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

private:
    friend class IniFile;
    QByteArrayList m_lines; // without their '\n'; empty for a missing or unreadable file
};

class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }
    // What the user is told when a write of this file failed.
    QString notWrittenMessage() const;
    bool exists() const;

    // Every key as the file holds it now, in one reading.
    IniValues snapshot() const;
    // One key each, from a reading of their own (see IniValues).
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // Writes every key of `batch` in one replacement of the file. False, with
    // the file as it was, on I/O failure, when the lock is not had within a few
    // seconds, and when any entry is something a line-based file cannot hold: a
    // line break in the value, an empty name, '=' in the key, ']' in the
    // section, a key starting like a comment or a section header.
    bool write(const IniBatch &batch);
    // A read and a write as one: under the lock, `decide` sees the keys as they
    // stand and returns the batch to write (empty: nothing is written). False,
    // without calling `decide`, when the lock is not had or the file cannot be
    // read; false when the batch cannot be stored, as for write().
    bool change(const std::function<IniBatch(const IniValues &)> &decide);
    // One key: a batch of one.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value); // "1" / "0"

private:
    QString m_path;
};

} // namespace ostrivo
