#pragma once
// The one door to the database. A Database owns one named Qt SQL connection
// (never the default one), runs statements with bound values only, counts the
// statements it runs and hides the engine behind its dialect.
#include "shared/db/ConnectionSettings.h"
#include "shared/db/DbResult.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ostrivo::db {

class Dialect;

// What a dialect keeps for one open connection (statements prepared through the
// engine's own API, facts read once): dropped before the connection closes.
class ConnectionState {
public:
    virtual ~ConnectionState() = default;
};

// The driver's own handle of an open connection (PGconn *, sqlite3 *); null
// when the driver gives none.
void *nativeHandle(const QSqlDatabase &connection);

class Database {
public:
    explicit Database(ConnectionSettings settings);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const ConnectionSettings &settings() const { return m_settings; }
    // Points this object at other connection values (closing any connection),
    // so that everything holding a reference to it follows the change.
    void reconfigure(ConnectionSettings settings);
    Engine engine() const { return m_settings.engine; }
    const Dialect &dialect() const { return *m_dialect; }

    // Server-level connection used before the application database is known to
    // exist (PostgreSQL: the "postgres" database; SQLite: an in-memory database).
    Status openMaintenance();
    // Does the application database named in the settings exist?
    Result<bool> applicationDatabaseExists();
    // Connects to the application database (closing any other connection first).
    Status openApplication();
    // Ends the connection; nothing reconnects it until one of the opens above.
    void close();
    // Connects again when the engine dropped an opened connection (a server
    // restart, a network outage) and no transaction was open on it; fails with
    // the reason while the server cannot be reached. Every statement passes
    // through here, so the next command after an outage finds the server again.
    Status reconnectIfLost();
    bool isOpen() const;
    bool isApplicationOpen() const { return isOpen() && m_onApplication; }

    // Runs one statement with positional (?) bound values; the query is positioned
    // before its first row and reads forward only.
    Result<QSqlQuery> run(const QString &sql, const QVariantList &params = {});
    // Runs a statement that returns no rows; the number of rows it touched.
    Result<int> exec(const QString &sql, const QVariantList &params = {});
    // First column of the first row; an invalid QVariant when there is no row.
    Result<QVariant> scalar(const QString &sql, const QVariantList &params = {});
    // Every row, for small result sets.
    Result<std::vector<QSqlRecord>> rows(const QString &sql, const QVariantList &params = {});
    // Runs `work` on the driver's own connection handle (PGconn *, sqlite3 *),
    // inside whatever transaction is open, as the one statement `sql`: counted,
    // observed and refused by the test hooks like any other, and its failure
    // rolls the enclosing transaction back. `work` returns the rows it wrote.
    Result<int> runNative(const QString &sql, const std::function<Result<int>(void *handle)> &work);
    // The dialect's state for the open connection (null until set); it is
    // dropped when the connection closes.
    ConnectionState *connectionState() const { return m_connectionState.get(); }
    void setConnectionState(std::unique_ptr<ConnectionState> state);
    // The state as a T, made from `args` (in place of any other) when the
    // connection holds none of that type yet.
    template <class T, class... Args>
    T &connectionStateAs(Args &&...args)
    {
        if (auto *state = dynamic_cast<T *>(m_connectionState.get()))
            return *state;
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T &state = *made;
        setConnectionState(std::move(made));
        return state;
    }

    // Runs work inside one transaction: committed when it returns success, rolled
    // back otherwise. A call inside another transaction joins it: when the inner
    // work fails, the whole transaction is rolled back at once, every further
    // statement is refused until the outermost scope ends, and the outer commit
    // reports the failure. Nothing runs in autocommit half-way through.
    Status transaction(const std::function<Status()> &work);
    bool inTransaction() const { return m_transactionDepth > 0; }

    // Test hook: statements for which `fails` returns true are refused with an
    // error instead of reaching the engine. An empty function removes the hook.
    void injectFailure(std::function<bool(const QString &sql)> fails);
    // Test hook: `ran` is called after every statement the engine has run
    // (whether it succeeded or not), with its text. An empty function removes it.
    void observeStatements(std::function<void(const QString &sql)> ran);

    qint64 statementCount() const { return m_statements; }
    QSqlDatabase connection() const;
    // Counts the connects: a statement prepared on an earlier connection is
    // prepared again.
    quint64 connectionGeneration() const { return m_generation; }

private:
    friend class Transaction;
    friend class Statement;
    Status open(bool application);
    Status begin();
    Status commit();
    // Ends a scope that was not committed.
    void abandon();
    void rollbackNow();
    std::optional<DbError> refusal(const QString &sql) const;
    DbError failed(DbError error);  // remembers the failure for the enclosing transaction

    ConnectionSettings m_settings;
    std::unique_ptr<Dialect> m_dialect;
    QString m_name;
    bool m_onApplication = false;
    // Opened by the program and not closed by it: a connection that is not open
    // now was dropped by the engine and may be made again.
    bool m_wanted = false;
    quint64 m_generation = 0;
    int m_transactionDepth = 0;
    // Set when an inner scope failed: the transaction is already rolled back
    // and the statement that failed is kept for the outer scopes.
    std::optional<DbError> m_aborted;
    std::optional<DbError> m_lastFailure;
    std::function<bool(const QString &)> m_injectedFailure;
    std::function<void(const QString &)> m_observer;
    qint64 m_statements = 0;
    std::unique_ptr<ConnectionState> m_connectionState;
};

// One statement prepared once and run many times with different values (the
// lines of a document, the rows of an import).
class Statement {
public:
    Statement(Database &db, QString sql);
    Result<int> exec(const QVariantList &params);

private:
    Database &m_db;
    QString m_sql;
    QSqlQuery m_query;
    bool m_prepared = false;
    quint64 m_preparedOn = 0;  // the connection it was prepared on
};

// Scoped transaction: rolls back on destruction unless commit() succeeded.
// Nested scopes join the outermost one.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    const Status &started() const { return m_started; }
    Status commit();

private:
    Database &m_db;
    Status m_started;
    bool m_done = false;
};

} // namespace ostrivo::db
