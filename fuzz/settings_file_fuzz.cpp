// The settings file reader on any file content: every typed read of the
// programs, then one write, which must change exactly the key written.
#include "fuzz/FuzzTarget.h"

#include "shared/db/SqlConf.h"
#include "shared/ini/AppSettings.h"
#include "shared/ini/IniFile.h"

#include <QByteArrayList>
#include <QFileInfo>

#include <array>
#include <vector>

using namespace ostrivo;

namespace {

struct Probe {
    const char *section;
    const char *key;
};

// Keys of several sections, spelled as the programs spell them.
constexpr std::array<Probe, 8> kProbes{{
    {"SQLConf", "usql"},
    {"SQLConf", "upass"},
    {"AYARLAR", "BackupDir"},
    {"Ayarlar", "OTOYEDEK"},
    {"AutoBackup", "numarator_"},
    {"mrvk", "v9"},
    {"mrvk", "ts"},
    {"Yeni", "anahtar"},
}};

const std::array<QString, 5> kValues{
    QString(),
    QStringLiteral(" a = b "),
    QStringLiteral("\\x41;#[x]"),
    QStringLiteral("Çağrı İşık"),
    QStringLiteral("12"),
};

std::vector<QString> readAll(const IniFile &ini)
{
    std::vector<QString> values;
    for (const Probe &p : kProbes)
        values.push_back(ini.readString(QString::fromLatin1(p.section), QString::fromLatin1(p.key),
                                        QStringLiteral("<absent>")));
    return values;
}

// Each line of `before` is in `after`, in order, apart from at most one line
// changed in place.
bool onlyOneLineTouched(const QByteArray &before, const QByteArray &after)
{
    const QByteArrayList a = before.split('\n');
    const QByteArrayList b = after.split('\n');
    if (a.size() == b.size()) {
        int changed = 0;
        for (qsizetype i = 0; i < a.size(); ++i)
            changed += a.at(i) != b.at(i);
        return changed <= 1;
    }
    if (b.size() < a.size())
        return false;
    qsizetype j = 0;
    for (qsizetype i = 0; i < b.size() && j < a.size(); ++i)
        j += b.at(i) == a.at(j);
    return j == a.size();
}

void readTyped(const IniFile &ini)
{
    const QString folder = QFileInfo(ini.path()).absolutePath();
    const db::SqlConf conf = db::readSqlConf(ini, folder);
    FUZZ_CHECK(!conf.connection.dataDir.isEmpty());
    (void)db::readSqlConfEntries(ini);

    const AppSettings settings(ini);
    (void)settings.lastUser();
    (void)settings.backupDir();
    (void)settings.autoBackup();
    (void)settings.backupNumber();
    (void)settings.picturePath();
    const StockPickerOptions picker = settings.stockPickerOptions();
    FUZZ_CHECK(picker.price >= 0 && picker.price <= 3);
    for (SavedList list : {SavedList::Quotations, SavedList::Orders, SavedList::OpenDeliveries}) {
        (void)settings.listLoadsAll(list);
        (void)settings.listMatchKind(list);
    }
}

// What the configuration tool writes back reads as what it read.
void entriesSurviveRewrite(IniFile &ini)
{
    const db::SqlConfEntries entries = db::readSqlConfEntries(ini);
    if (!db::writeSqlConfEntries(ini, entries))
        return; // a value a line cannot hold (a line break in the password) is refused
    const db::SqlConfEntries again = db::readSqlConfEntries(ini);
    FUZZ_CHECK(again.engine == entries.engine);
    FUZZ_CHECK(again.datePattern == entries.datePattern);
    FUZZ_CHECK(again.user == entries.user);
    FUZZ_CHECK(again.password == entries.password);
    FUZZ_CHECK(again.database == entries.database);
    FUZZ_CHECK(again.server == entries.server);
    FUZZ_CHECK(again.connectionType == entries.connectionType);
    FUZZ_CHECK(again.dbpath == entries.dbpath);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchFile(QStringLiteral("ayarlar.ini"));
    const QByteArray input = fuzz::bytesOf(data, size);
    fuzz::putFile(path, input);
    IniFile ini(path);
    readTyped(ini);

    // The first bytes choose the key and the value written.
    const Probe &target = kProbes[size > 0 ? data[0] % kProbes.size() : 0];
    const QString &value = kValues[size > 1 ? data[1] % kValues.size() : 0];
    const QString section = QString::fromLatin1(target.section);
    const QString key = QString::fromLatin1(target.key);
    const std::vector<QString> before = readAll(ini);
    FUZZ_CHECK(ini.writeString(section, key, value));
    FUZZ_CHECK(ini.readString(section, key) == value);
    const std::vector<QString> after = readAll(ini);
    for (std::size_t i = 0; i < kProbes.size(); ++i) {
        if (&kProbes[i] != &target)
            FUZZ_CHECK(after[i] == before[i]);
    }
    FUZZ_CHECK(onlyOneLineTouched(input, fuzz::fileContent(path)));

    entriesSurviveRewrite(ini);
    return 0;
}
