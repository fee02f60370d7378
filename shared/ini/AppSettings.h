#pragma once
// Typed access to the keys of ayarlar.ini that more than one part of the
// programs reads or writes, so each key's section, name and default are
// written down once. Like IniFile, every call reads or writes the file anew.
#include "shared/ini/IniFile.h"

namespace ostrivo {

// The document editor's stock-picker options, [Ayarlar] ChkQ1, Like_, Real_
// and Price_. The values here are the picker's own before any file is read
// (a workstation without ayarlar.ini).
struct StockPickerOptions {
    bool askBrandAndQuantity = false;  // ChkQ1: ask brand and quantity when adding
    bool searchAnywhere = false;       // Like_: match anywhere, not only at the start
    bool searchAsTyped = true;         // Real_: search again at every change of the text
    int price = 1;                     // Price_: 0 no price, 1 to 3 FIYAT1 to FIYAT3

    bool operator==(const StockPickerOptions &) const = default;
};

// The three lists of saved documents, each with its own options.
enum class SavedList { Quotations, Orders, OpenDeliveries };

class AppSettings {
public:
    explicit AppSettings(QString path) : m_file(std::move(path)) {}
    AppSettings(IniFile file) : m_file(std::move(file)) {}

    const IniFile &file() const { return m_file; }
    bool exists() const { return m_file.exists(); }

    // [SQLConf] LUsr: the name last signed in with; the second from a
    // reading already made.
    QString lastUser() const;
    static QString lastUser(const IniValues &values);
    bool setLastUser(const QString &name);

    // [AYARLAR] BackupDir: the backup folder as chosen, "" when none was.
    QString backupDir() const;
    bool setBackupDir(const QString &folder);
    // [AYARLAR] OTOYEDEK: back up at exit (default on).
    bool autoBackup() const;
    bool setAutoBackup(bool on);
    // [AutoBackup] numarator_: number of the next backup file (default 1).
    int backupNumber() const;
    // After a backup: numarator_ and [AYARLAR] SONYEDEKLEME (the day as shown)
    // in one write.
    bool recordBackup(int nextNumber, const QString &shownDate);

    // [Ayarlar] ChkQ1, Like_, Real_, Price_. Without the file: the picker's own
    // values above; a missing key reads as ChkQ1 on, Like_ off, Real_ on,
    // Price_ 1 (as does a price choice outside 0 to 3).
    StockPickerOptions stockPickerOptions() const;
    // The three flags as booleans, the price choice as its item number.
    bool setStockPickerOptions(const StockPickerOptions &options);

    // [Ayarlar] Picturepath: the toolbar picture, "" when none.
    QString picturePath() const;
    bool setPicturePath(const QString &file);

    // [Ayarlar] loadAllrec, loadAllrec2, loadAllrec3: the list is filled as its
    // window opens (default off).
    bool listLoadsAll(SavedList list) const;
    bool setListLoadsAll(SavedList list, bool on);
    // Both options of a list in one write.
    bool setListOptions(SavedList list, bool loadsAll, int matchKind);
    // [Ayarlar] styp, styp2, styp3: how the list matches names, 0 equals,
    // 1 starts with, 2 ends with, 3 contains (default 1).
    int listMatchKind(SavedList list) const;
    bool setListMatchKind(SavedList list, int kind);

private:
    IniFile m_file;
};

} // namespace ostrivo
