#pragma once
// PostgreSQL: a server shared by several workstations; numbering and the
// remaining-quantity function live in the database as SQL functions.
#include "shared/db/Dialect.h"

#include <QHash>
#include <optional>

namespace ostrivo::db {

class PostgresDialect final : public Dialect {
public:
    Engine engine() const override { return Engine::PostgreSQL; }
    QString driverName() const override { return QStringLiteral("QPSQL"); }
    Status configure(QSqlDatabase &db, const ConnectionSettings &settings,
                     bool application) const override;
    QStringList sessionSetup() const override;
    QString beginTransactionSql() const override { return QStringLiteral("BEGIN"); }
    Result<bool> databaseExists(Database &db) const override;
    Result<int> drawKeys(Database &db, const QString &table, int count) const override;
    QString remainingQuantitiesSql() const override;
    Status castDate(Database &db, const QString &dateText) const override;
    Status backup(Database &db, const QString &file, const LongWork &work) const override;
    Status restore(const ConnectionSettings &target, const QString &file,
                   const LongWork &work) const override;
    bool backupCanBeStopped() const override { return true; }
    QString tableNamesSql() const override;
    // The operators of the varchar_pattern_ops indexes (~<~ …), whatever the
    // database's collation.
    QString codeOrderComparison(const QString &column, const QString &op) const override
    {
        return column + QStringLiteral(" ~") + op + QStringLiteral("~ ?");
    }
    QString codeOrder(const QString &column) const override
    {
        return column + QStringLiteral(" USING ~<~");
    }
    // Through the collation turkce of the database's schema (ICU's tr-TR; on a
    // server built without ICU the creation script makes it the "C" order), or
    // by character code while the database has none.
    QString turkishComparison(const QString &column, const QString &op) const override
    {
        return m_turkish ? column + QStringLiteral(" COLLATE turkce ") + op + QStringLiteral(" ?")
                         : codeOrderComparison(column, op);
    }
    QString sortTerm(const QString &column, bool ascending, TextOrder order) const override;
    // Learns whether the database has the collation turkce.
    Status prepareSession(Database &db) const override;
    Status insertRows(Database &db, const QString &table, const QStringList &columns,
                      const QList<QVariantList> &rows) const override;
    Result<RowSet> readAll(Database &db, const QString &sql) const override;
    Result<int> updateRows(Database &db, const QString &table, const QString &key,
                           const QStringList &columns,
                           const QList<QVariantList> &rows) const override;
    // The searches first, through the pg_trgm indexes, fenced off (OFFSET 0):
    // left to itself the server walks the sort column's index and reads the
    // whole table for a name that is rare or sorts late.
    QString sortedSearchSource(const QString &table, const QString &conditions,
                               const QStringList &texts) const override;
    QString scriptFolder() const override { return QStringLiteral("postgresql"); }
    bool hasSessionLocks() const override { return true; }
    Result<bool> trySessionLock(Database &db, int space, int key) const override;
    Status releaseSessionLock(Database &db, int space, int key) const override;
    Result<int> sessionId(Database &db) const override;
    Result<int> sessionLockHolder(Database &db, int space, int key) const override;

private:
    mutable bool m_turkish = false;  // the connected database has turkce
    // The SQL types of a table's columns by upper-case name, read once per connection.
    Result<QHash<QString, QString>> columnTypes(Database &db, const QString &table) const;
};

// A value as PostgreSQL's text form (what a text parameter or a COPY field
// holds before escaping); nothing for NULL.
std::optional<QByteArray> postgresText(const QVariant &value);
// Appends one field of COPY's text format holding `value` (postgresText,
// escaped; \N for NULL), numbers written without a text of their own.
void appendCopyValue(QByteArray &out, const QVariant &value);

// `program` in the newest versioned folder of `root` (root/<version>/bin/program)
// that has it; empty when none has.
QString newestPostgresProgram(const QString &program,
                              const QString &root = QStringLiteral("/usr/lib/postgresql"));
// A PostgreSQL client program (pg_dump, pg_restore, createdb, dropdb): on PATH,
// else beside the newest server binaries; empty when there is none.
QString postgresProgram(const QString &name);

} // namespace ostrivo::db
