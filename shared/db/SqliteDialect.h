#pragma once
// SQLite: one file per application database, WAL mode so that the programs can
// share it, write transactions taken at BEGIN.
#include "shared/db/Dialect.h"

namespace ostrivo::db {

class SqliteDialect final : public Dialect {
public:
    Engine engine() const override { return Engine::SQLite; }
    QString driverName() const override { return QStringLiteral("QSQLITE"); }
    Status configure(QSqlDatabase &db, const ConnectionSettings &settings,
                     bool application) const override;
    QStringList sessionSetup() const override;
    QString beginTransactionSql() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    Result<bool> databaseExists(Database &db) const override;
    Result<int> drawKeys(Database &db, const QString &table, int count) const override;
    QString remainingQuantitiesSql() const override;
    Status castDate(Database &db, const QString &dateText) const override;
    Status backup(Database &db, const QString &file, const LongWork &work) const override;
    Status restore(const ConnectionSettings &target, const QString &file,
                   const LongWork &work) const override;
    Status prepareCreation(const ConnectionSettings &settings) const override;
    bool backupCanBeStopped() const override { return false; }
    QString tableNamesSql() const override;
    Status insertRows(Database &db, const QString &table, const QStringList &columns,
                      const QList<QVariantList> &rows) const override;
    Result<int> updateRows(Database &db, const QString &table, const QString &key,
                           const QStringList &columns,
                           const QList<QVariantList> &rows) const override;
    // Text columns compare with the BINARY collation: by character code.
    QString codeOrderComparison(const QString &column, const QString &op) const override
    {
        return column + u' ' + op + QStringLiteral(" ?");
    }
    QString codeOrder(const QString &column) const override { return column; }
    QString turkishComparison(const QString &column, const QString &op) const override
    {
        return column + QStringLiteral(" COLLATE TURKCE ") + op + QStringLiteral(" ?");
    }
    // SQLite already orders NULL before every value.
    QString sortTerm(const QString &column, bool ascending, TextOrder order) const override
    {
        return column + (order == TextOrder::Turkish ? QStringLiteral(" COLLATE TURKCE") : QString())
               + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    }
    // Registers the collation TURKCE on the connection.
    Status prepareSession(Database &db) const override;
    // Through the table <table>_ara of the names' trigrams (FTS5), matched
    // case for case, as LIKE matches here.
    std::optional<Narrowing> substringNarrowing(const QString &table, const QString &key,
                                                const QString &column,
                                                const QString &text) const override;
    QString scriptFolder() const override { return QStringLiteral("sqlite"); }
};

// Registers the collation TURKCE (the Turkish alphabet's order) on an SQLite
// connection, a `sqlite3 *`. Every connection that reads the lists by it, or
// writes a table with an index declared with it, needs it: Database does it on
// every connect; a plain Qt connection to the file must call this itself.
// Returns SQLite's result code.
int registerTurkishCollation(void *handle);

} // namespace ostrivo::db
