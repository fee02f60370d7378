#pragma once
// Reader and writer of the shared settings file. Every call opens the file
// anew, so the programs sharing it always see each other's latest values.
//
// Section and key names compare without regard to case; the first section of
// a name counts. A value is everything after the first '=' up to the end of
// the line (only a trailing '\r' is dropped), so blanks at either end are
// kept. Lines starting with ';' or '#' are comments.
//
// A write changes or adds one key and leaves every other line of the file
// byte for byte as it was. The file is replaced atomically and left readable
// and writable by its owner only, since it holds connection credentials.
#include <QString>

namespace ostrivo {

class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }
    bool exists() const;

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    // Absent or not a whole number (blanks around it allowed): defaultValue.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // A whole number other than 0 is true; absent or not a number: defaultValue.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // False on I/O failure, and for anything a line-based file cannot hold: a
    // line break in the value, an empty name, '=' in the key, ']' in the
    // section, a key starting like a comment or a section header.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value); // "1" / "0"

private:
    QString m_path;
};

} // namespace ostrivo
