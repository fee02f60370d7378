#include "shared/db/SqliteDialect.h"

#include "shared/db/Database.h"
#include "shared/db/DatabaseCreator.h"
#include "shared/db/LibSqlite.h"
#include "shared/db/Restore.h"
#include "shared/text/TrOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace ostrivo::db {

Status SqliteDialect::configure(QSqlDatabase &db, const ConnectionSettings &settings,
                                bool application) const
{
    if (!application) {
        db.setDatabaseName(QStringLiteral(":memory:"));
        return {};
    }
    // Opening a missing file would silently create an empty database.
    if (!QFileInfo::exists(settings.sqliteFile()))
        return Status::failure(
            QStringLiteral("Veri tabanı dosyası bulunamadı: %1").arg(settings.sqliteFile()),
            QStringLiteral("connect"));
    db.setDatabaseName(settings.sqliteFile());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    return {};
}

QStringList SqliteDialect::sessionSetup() const
{
    // SQLite checks foreign keys only on connections that ask for it.
    return {QStringLiteral("PRAGMA journal_mode = WAL"),
            QStringLiteral("PRAGMA case_sensitive_like = ON"),
            QStringLiteral("PRAGMA foreign_keys = ON")};
}

namespace {

int compareTurkishCollation(void *, int aLength, const void *a, int bLength, const void *b)
{
    return compareTurkishUtf8(QByteArrayView(static_cast<const char *>(a), aLength),
                              QByteArrayView(static_cast<const char *>(b), bLength));
}

} // namespace

int registerTurkishCollation(void *handle)
{
    const SqliteApi *sqlite = libSqlite(nullptr);
    if (!sqlite)
        return SQLITE_ERROR;
    return sqlite->createCollation(static_cast<sqlite3 *>(handle), "TURKCE", SQLITE_UTF8, nullptr,
                                   compareTurkishCollation, nullptr);
}

Status SqliteDialect::prepareSession(Database &db) const
{
    void *const handle = nativeHandle(db.connection());
    if (!handle || registerTurkishCollation(handle) != SQLITE_OK)
        return Status::failure(QStringLiteral("Türkçe sıralama veri tabanı bağlantısına eklenemedi."),
                               QStringLiteral("connect"));
    return {};
}

Result<bool> SqliteDialect::databaseExists(Database &db) const
{
    return QFileInfo(db.settings().sqliteFile()).isFile();
}

Result<int> SqliteDialect::drawKeys(Database &db, const QString &table, int count) const
{
    // One statement: atomic under SQLite's write lock, so two programs never
    // receive the same block. The counter never falls behind the table's keys.
    const QString sql =
        QStringLiteral("UPDATE RefCounters SET LASTNO = max(LASTNO, "
                       "(SELECT COALESCE(MAX(RID), 0) FROM %1)) + ? "
                       "WHERE NAME = ? RETURNING LASTNO")
            .arg(table);
    auto last = db.scalar(sql, {count, table});
    if (!last)
        return last.error();
    if (!last.value().isValid())
        return DbError{QStringLiteral("Numara sayacı bulunamadı: %1").arg(table), sql};
    return last.value().toInt();
}

QString SqliteDialect::remainingQuantitiesSql() const
{
    return QStringLiteral(
        "SELECT xMRID, xURID, xCINSI, xMIKTAR, xTESLIM_MIK, xMIKTAR - xTESLIM_MIK AS xTEDMIK "
        "FROM (SELECT D.MID AS xMRID, D.RID AS xURID, D.CINSI AS xCINSI, D.MIKTAR AS xMIKTAR, "
        "(SELECT COALESCE(SUM(T.MIKTAR), 0) FROM DTeslim T WHERE T.DS_MRID = D.RID) "
        "AS xTESLIM_MIK FROM DSparis D WHERE D.MID = ?) AS DENEME_1 ORDER BY xURID");
}

Status SqliteDialect::castDate(Database &db, const QString &dateText) const
{
    const QString sql = QStringLiteral("SELECT date(?) AS alan");
    auto value = db.scalar(sql, {dateText});
    if (!value)
        return value.status();
    if (value.value().isNull())
        return Status::failure(QStringLiteral("Geçersiz tarih: %1").arg(dateText), sql);
    return {};
}

Status SqliteDialect::backup(Database &db, const QString &file, const LongWork &work) const
{
    // The copy runs inside this process and is not stopped half-way; a
    // cancel given before it starts is honoured.
    if (work.wasCancelled())
        return Status::failure(kWorkCancelled, QStringLiteral("backup"));
    // VACUUM INTO writes into a missing or empty file only, and keeps the
    // permissions of an existing one.
    return db.exec(QStringLiteral("VACUUM INTO ?"), {file}).status();
}

namespace {

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A new, empty file that only its owner may read or write: SQLite fills an
// empty file as a new database and keeps its mode, and gives the -wal and
// -shm it makes beside it the same mode.
Status createOwnerOnly(const QString &path, const QString &tag)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        return Status::failure(QStringLiteral("%1: %2").arg(path, file.errorString()), tag);
    return {};
}

// Copies the database in `source` into the empty file `target` through
// SQLite itself, read-only: a -wal beside the source is taken in, and no
// descriptor of a database file is opened and closed behind SQLite's back.
Status copyThroughSqlite(const QString &source, const QString &target)
{
    const QString name = QStringLiteral("ostrivo-copy-%1").arg(quintptr(&source));
    Status copied;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(source);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            copied = Status::failure(restore::kUnreadable.arg(source), QStringLiteral("restore"));
        } else {
            // The copy rebuilds the indexes, some of them in the Turkish order.
            if (void *const handle = nativeHandle(db))
                registerTurkishCollation(handle);
            QSqlQuery query(db);
            if (!query.prepare(QStringLiteral("VACUUM INTO ?")))
                copied = Status::failure(restore::kDamaged.arg(query.lastError().text()),
                                         QStringLiteral("restore"));
            query.addBindValue(target);
            if (copied && !query.exec())
                copied = Status::failure(restore::kDamaged.arg(query.lastError().text()),
                                         QStringLiteral("restore"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return copied;
}

// The copy of a backup is sound: it opens and passes SQLite's integrity check.
Status checkCopy(const ConnectionSettings &copy)
{
    Database db(copy);
    const Status opened = db.openApplication();
    const Result<QVariant> verdict =
        opened ? db.scalar(QStringLiteral("PRAGMA integrity_check")) : Result<QVariant>(opened);
    if (!verdict)
        return Status::failure(restore::kDamaged.arg(verdict.message()), QStringLiteral("restore"));
    if (verdict.value().toString() != QLatin1String("ok"))
        return Status::failure(restore::kDamaged.arg(verdict.value().toString()),
                               QStringLiteral("restore"));
    return {};
}

void removeDatabaseFile(const QString &file)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(file + QLatin1String(suffix));
}

} // namespace

Status SqliteDialect::restore(const ConnectionSettings &target, const QString &file,
                              const LongWork &work) const
{
    if (work.wasCancelled())
        return Status::failure(kWorkCancelled, QStringLiteral("restore"));
    if (!QDir().mkpath(target.dataDir))
        return Status::failure(kNoDataFolder, QStringLiteral("restore"));
    // The copy is checked under a name no database can have ('.' is not
    // allowed in one) and takes the database's name only when it is sound.
    ConnectionSettings copy = target;
    copy.database = target.database + QStringLiteral(".geri-yukleme");
    const QString part = copy.sqliteFile();
    removeDatabaseFile(part);
    // Like the backup, the database holds the users' password digests.
    if (Status created = createOwnerOnly(part, QStringLiteral("restore")); !created)
        return created;
    Status sound = copyThroughSqlite(file, part);
    if (sound)
        sound = checkCopy(copy);
    if (!sound) {
        removeDatabaseFile(part);
        return sound;
    }
    // rename() never replaces a file: a database made meanwhile stays as it is.
    if (!QFile::rename(part, target.sqliteFile())) {
        removeDatabaseFile(part);
        return Status::failure(kDatabaseExists,
                               QStringLiteral("restore"));
    }
    return {};
}

Status SqliteDialect::prepareCreation(const ConnectionSettings &settings) const
{
    // Without this SQLite would make the file with the umask's mode (0644):
    // business data and password digests readable by every local user.
    return createOwnerOnly(settings.sqliteFile(), QStringLiteral("create"));
}

std::optional<Dialect::Narrowing> SqliteDialect::substringNarrowing(const QString &table,
                                                                   const QString &key,
                                                                   const QString &column,
                                                                   const QString &text) const
{
    // The trigram index finds nothing for fewer than three characters: the
    // LIKE alone reads every row then.
    if (text.toUcs4().size() < 3)
        return std::nullopt;
    // The text as one phrase of the column: its consecutive trigrams. Quotes
    // inside are doubled; nothing else in a phrase is special.
    QString phrase = text;
    phrase.replace(u'"', QStringLiteral("\"\""));
    const QString search = table + QStringLiteral("_ara");
    return Narrowing{QStringLiteral("%1 IN (SELECT rowid FROM %2 WHERE %2 MATCH ?)").arg(key, search),
                     QStringLiteral("%1 : \"%2\"").arg(column, phrase)};
}

QString SqliteDialect::tableNamesSql() const
{
    return QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                          "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name");
}

} // namespace ostrivo::db
