/*
 * Gives each shared setting of the ini file one getter and setter that fix its section, key and
 * default, each passing straight through to the IniFile member. Setters that touch several keys,
 * possibly in two sections, build one IniBatch so the keys reach the file in a single write. The
 * three saved lists use the same key names, told apart by listKey's suffix.
 */
#include "shared/ini/AppSettings.h"

namespace ostrivo {

namespace {
const QString kSqlConf = QStringLiteral("SQLConf");
const QString kAyarlar = QStringLiteral("AYARLAR");
const QString kAutoBackup = QStringLiteral("AutoBackup");

// The quotation list's keys have no number; the order and delivery lists add 2 and 3.
QString listKey(const char *name, SavedList list)
{
    // Indexed by SavedList's underlying value: Quotations gives "loadAllrec", Orders "loadAllrec2"
    // and OpenDeliveries "styp3" for the match key.
    static const QString suffixes[] = {QString(), QStringLiteral("2"), QStringLiteral("3")};
    return QLatin1String(name) + suffixes[int(list)];
}
} // namespace

QString AppSettings::lastUser() const
{
    // Reads a whole snapshot and delegates to the static overload, which callers already holding
    // values use without reading the file again.
    return lastUser(m_file.snapshot());
}

QString AppSettings::lastUser(const IniValues &values)
{
    return values.readString(kSqlConf, QStringLiteral("LUsr"));
}

bool AppSettings::setLastUser(const QString &name)
{
    return m_file.writeString(kSqlConf, QStringLiteral("LUsr"), name);
}

QString AppSettings::backupDir() const
{
    return m_file.readString(kAyarlar, QStringLiteral("BackupDir"));
}

bool AppSettings::setBackupDir(const QString &folder)
{
    return m_file.writeString(kAyarlar, QStringLiteral("BackupDir"), folder);
}

bool AppSettings::autoBackup() const
{
    // A missing key reads as on.
    return m_file.readBool(kAyarlar, QStringLiteral("OTOYEDEK"), true);
}

bool AppSettings::setAutoBackup(bool on)
{
    return m_file.writeBool(kAyarlar, QStringLiteral("OTOYEDEK"), on);
}

int AppSettings::backupNumber() const
{
    return m_file.readInteger(kAutoBackup, QStringLiteral("numarator_"), 1);
}

bool AppSettings::recordBackup(int nextNumber, const QString &shownDate)
{
    // The counter and the shown date are written together even though they sit in different
    // sections.
    return m_file.write(IniBatch()
                            .setInteger(kAutoBackup, QStringLiteral("numarator_"), nextNumber)
                            .setString(kAyarlar, QStringLiteral("SONYEDEKLEME"), shownDate));
}

StockPickerOptions AppSettings::stockPickerOptions() const
{
    StockPickerOptions options;
    // Without the file the struct's own values apply, so askBrandAndQuantity stays false here
    // while a missing key in an existing file reads as true.
    if (!m_file.exists())
        return options;
    options.askBrandAndQuantity = m_file.readBool(kAyarlar, QStringLiteral("ChkQ1"), true);
    options.searchAnywhere = m_file.readBool(kAyarlar, QStringLiteral("Like_"), false);
    options.searchAsTyped = m_file.readBool(kAyarlar, QStringLiteral("Real_"), true);
    const int price = m_file.readInteger(kAyarlar, QStringLiteral("Price_"), 1);
    // Out-of-range values fall back to 1: 5 or -1 become 1, while 0 (no price) is kept.
    options.price = price >= 0 && price <= 3 ? price : 1;
    return options;
}

bool AppSettings::setStockPickerOptions(const StockPickerOptions &options)
{
    return m_file.write(IniBatch()
                            .setBool(kAyarlar, QStringLiteral("ChkQ1"), options.askBrandAndQuantity)
                            .setBool(kAyarlar, QStringLiteral("Like_"), options.searchAnywhere)
                            .setBool(kAyarlar, QStringLiteral("Real_"), options.searchAsTyped)
                            .setInteger(kAyarlar, QStringLiteral("Price_"), options.price));
}

QString AppSettings::picturePath() const
{
    return m_file.readString(kAyarlar, QStringLiteral("Picturepath"));
}

bool AppSettings::setPicturePath(const QString &file)
{
    return m_file.writeString(kAyarlar, QStringLiteral("Picturepath"), file);
}

bool AppSettings::listLoadsAll(SavedList list) const
{
    // The same suffixed key that setListOptions writes; a missing key reads as off.
    return m_file.readBool(kAyarlar, listKey("loadAllrec", list), false);
}

bool AppSettings::setListLoadsAll(SavedList list, bool on)
{
    return m_file.writeBool(kAyarlar, listKey("loadAllrec", list), on);
}

bool AppSettings::setListOptions(SavedList list, bool loadsAll, int matchKind)
{
    return m_file.write(IniBatch()
                            .setBool(kAyarlar, listKey("loadAllrec", list), loadsAll)
                            .setInteger(kAyarlar, listKey("styp", list), matchKind));
}

int AppSettings::listMatchKind(SavedList list) const
{
    // A missing key reads as 1.
    return m_file.readInteger(kAyarlar, listKey("styp", list), 1);
}

bool AppSettings::setListMatchKind(SavedList list, int kind)
{
    return m_file.writeInteger(kAyarlar, listKey("styp", list), kind);
}

} // namespace ostrivo
