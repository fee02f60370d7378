#pragma once
// Everything that differs between the engines. All engine-specific SQL of the
// system lives in the two dialect files.
#include "shared/db/ConnectionSettings.h"
#include "shared/db/DbResult.h"
#include "shared/db/LongWork.h"
#include "shared/db/RowSet.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace ostrivo::db {

class Database;

class Dialect {
public:
    virtual ~Dialect() = default;

    virtual Engine engine() const = 0;
    virtual QString driverName() const = 0;
    // Sets the connection values; `application` picks the application database
    // instead of the maintenance one.
    virtual Status configure(QSqlDatabase &db, const ConnectionSettings &settings,
                             bool application) const = 0;
    // Statements run once after every connect.
    virtual QStringList sessionSetup() const = 0;
    // Work on the fresh connection after those statements (SQLite: the Turkish
    // collation; PostgreSQL: whether the database has one).
    virtual Status prepareSession(Database &) const { return {}; }
    virtual QString beginTransactionSql() const = 0;

    virtual Result<bool> databaseExists(Database &db) const = 0;
    // Reserves `count` consecutive keys of one numbered table; the last key.
    virtual Result<int> drawKeys(Database &db, const QString &table, int count) const = 0;
    // The remaining-quantity statement of one order: one bound value, the order key;
    // columns xMRID, xURID, xCINSI, xMIKTAR, xTESLIM_MIK, xTEDMIK.
    virtual QString remainingQuantitiesSql() const = 0;
    // Checks that the server reads `dateText` as a date.
    virtual Status castDate(Database &db, const QString &dateText) const = 0;
    // Writes a full backup into `file`, which exists, empty and owner-only.
    virtual Status backup(Database &db, const QString &file, const LongWork &work) const = 0;
    // Whether a backup under way can be stopped (it runs in a program of its own).
    virtual bool backupCanBeStopped() const = 0;
    // Runs before the creation script makes a new application database.
    virtual Status prepareCreation(const ConnectionSettings &) const { return {}; }
    // Restores a backup of this engine into the database named in `target`,
    // which does not exist yet; a failed restore leaves no database behind.
    virtual Status restore(const ConnectionSettings &target, const QString &file,
                           const LongWork &work) const = 0;
    // The names of the application's tables, in name order.
    virtual QString tableNamesSql() const = 0;

    // Inserts many rows of one table, inside the caller's transaction: each row
    // holds one value per column. Through the engine's own API: COPY on
    // PostgreSQL, one INSERT prepared once per connection on SQLite. A refusal
    // names the statement as the engine saw it and the values of the refused row.
    virtual Status insertRows(Database &db, const QString &table, const QStringList &columns,
                              const QList<QVariantList> &rows) const = 0;

    // Updates many rows of one table by key: each row holds the key and then
    // one value per column. The rows updated. SQLite: one UPDATE prepared once
    // per connection, run per row; PostgreSQL: many rows per statement.
    virtual Result<int> updateRows(Database &db, const QString &table, const QString &key,
                                   const QStringList &columns,
                                   const QList<QVariantList> &rows) const = 0;

    // Every row of a query without values, read at once (the big reads: all
    // stock items). Numbers and texts come as the driver gives them. SQLite:
    // through the driver; PostgreSQL: one result read whole through libpq,
    // where the driver fetches row by row.
    virtual Result<RowSet> readAll(Database &db, const QString &sql) const;

    // Text compared and ordered character code by character code, the order of
    // the indexes that serve "LIKE 'AB%'": `column op ?` for op one of < <= > >=,
    // and the ORDER BY term (ascending).
    virtual QString codeOrderComparison(const QString &column, const QString &op) const = 0;
    virtual QString codeOrder(const QString &column) const = 0;
    // How a column's values are ordered: as values (numbers, dates), text by
    // character code (the order of the LIKE indexes), or text in the order of
    // the Turkish alphabet (shared/text/TrOrder.h) through the database's
    // collation TURKCE, for the lists people sort. A PostgreSQL database made
    // before that collation orders by character code until its update script
    // has run.
    enum class TextOrder { Value, Code, Turkish };
    // `column op ?` in the Turkish order, for op one of < <= > >=.
    virtual QString turkishComparison(const QString &column, const QString &op) const = 0;
    // The ORDER BY term of a column in either direction, with empty (NULL)
    // values as the smallest on every engine: first ascending, last descending.
    virtual QString sortTerm(const QString &column, bool ascending, TextOrder order) const = 0;

    // A "contains" or "ends with" search of a name column: a condition (with
    // one "?" and its value) that narrows the rows to those whose `column`
    // holds `text`, served by an index of the column's three-letter pieces, to
    // be joined with the LIKE that decides. Rows are found by `key`, the
    // number of the search table `table`. Empty when the engine's LIKE uses such
    // an index itself, or when `text` is too short for one.
    struct Narrowing {
        QString condition;
        QVariant value;
    };
    virtual std::optional<Narrowing> substringNarrowing(const QString &table, const QString &key,
                                                        const QString &column,
                                                        const QString &text) const;

    // What a list sorted by one of its columns reads from while name searches
    // (the LIKE conditions `conditions`, for the texts `texts`) narrow it: the
    // table itself, or rows found first by the searches, named as the table.
    virtual QString sortedSearchSource(const QString &table, const QString &conditions,
                                       const QStringList &texts) const;

    // A value as the engine should receive it when bound. Dates and times go as
    // the text of the workstation's calendar and clock: the columns keep no time
    // zone, and the driver would send a QDateTime as UTC, which the server turns
    // into its own zone's clock.
    virtual QVariant bindable(const QVariant &value) const;
    // Folder name of the engine's scripts under sql/.
    virtual QString scriptFolder() const = 0;

    // Locks held for as long as the connection's server session lives, named by
    // two numbers (PostgreSQL's session advisory locks): a crashed workstation
    // frees its locks with its session. An engine without them (SQLite: one
    // workstation) takes every lock at once and names no sessions (0).
    virtual bool hasSessionLocks() const { return false; }
    // Takes the lock unless another session holds it; false then. Taking a lock
    // this session already holds succeeds again.
    virtual Result<bool> trySessionLock(Database &, int, int) const { return true; }
    virtual Status releaseSessionLock(Database &, int, int) const { return {}; }
    // This connection's server session, and the session that holds a lock (0: none).
    virtual Result<int> sessionId(Database &) const { return 0; }
    virtual Result<int> sessionLockHolder(Database &, int, int) const { return 0; }
};

std::unique_ptr<Dialect> makeDialect(Engine engine);

} // namespace ostrivo::db
