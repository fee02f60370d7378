#pragma once
// Typed access to the keys of ayarlar.ini that more than one part of the
// programs reads or writes, so each key's section, name and default are
// written down once. Like IniFile, every call reads or writes the file anew.
#include "shared/ini/IniFile.h"

namespace ostrivo {

class AppSettings {
public:
    explicit AppSettings(QString path) : m_file(std::move(path)) {}
    AppSettings(IniFile file) : m_file(std::move(file)) {}

    const IniFile &file() const { return m_file; }
    bool exists() const { return m_file.exists(); }

    // [SQLConf] LUsr: the name last signed in with.
    QString lastUser() const;
    bool setLastUser(const QString &name);

    // [AYARLAR] BackupDir: the backup folder as chosen, "" when none was.
    QString backupDir() const;
    bool setBackupDir(const QString &folder);
    // [AYARLAR] OTOYEDEK: back up at exit (default on).
    bool autoBackup() const;
    bool setAutoBackup(bool on);
    // [AYARLAR] SONYEDEKLEME: date of the last backup as shown.
    bool setLastBackupDate(const QString &shown);
    // [AutoBackup] numarator_: number of the next backup file (default 1).
    int backupNumber() const;
    bool setBackupNumber(int number);

    // [Ayarlar] Picturepath: the toolbar picture, "" when none.
    QString picturePath() const;
    bool setPicturePath(const QString &file);

private:
    IniFile m_file;
};

} // namespace ostrivo
