/*
 * Manages one named Qt SQL connection per Database, with engine differences delegated to a
 * dialect. Every statement path (run, runNative, Statement::exec) first reconnects a dropped
 * connection, then checks refusal, counts the statement and reports it to the observer.
 * Transactions nest through a depth counter: only the outermost begin and commit reach the server.
 * An inner abandon rolls back at once and marks the transaction aborted, so later statements are
 * refused and outer commits fail until the depth is back to zero. Each successful open increments
 * a generation number, which tells a Statement to prepare again.
 */
#include "shared/db/Database.h"

#include "shared/db/Dialect.h"

#include <QAtomicInteger>
#include <QSqlDriver>
#include <QSqlError>

namespace ostrivo::db {

namespace {

QString nextConnectionName()
{
    // The counter is shared by every thread and is incremented before use, so names start at
    // ostrivo_db_1 and no two Database objects share a name in Qt's process-wide connection list.
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("ostrivo_db_%1").arg(++counter);
}

const QString kNoConnection = QStringLiteral("Veri tabanı bağlantısı yok.");
const QString kLostInTransaction =
    QStringLiteral("Veri tabanı bağlantısı koptu; işlem geri alındı.");

QString errorText(const QSqlError &error)
{
    // The server's own message is preferred, then the driver's, then Qt's combined text.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}

DbError engineError(const QSqlError &error, const QString &sql, const QVariantList &values = {})
{
    return DbError{errorText(error), sql, error.nativeErrorCode(), values};
}

} // namespace

Database::Database(ConnectionSettings settings)
    : m_settings(std::move(settings)), m_dialect(makeDialect(m_settings.engine)),
      m_name(nextConnectionName())
{
}

void Database::reconfigure(ConnectionSettings settings)
{
    close();
    // The dialect is rebuilt only for a different engine. The named connection keeps its old
    // driver until open() finds the mismatch and removes it.
    if (settings.engine != m_settings.engine)
        m_dialect = makeDialect(settings.engine);
    m_settings = std::move(settings);
}

void Database::injectFailure(std::function<bool(const QString &)> fails)
{
    m_injectedFailure = std::move(fails);
}

void Database::observeStatements(std::function<void(const QString &)> ran)
{
    m_observer = std::move(ran);
}

DbError Database::failed(DbError error)
{
    // The failure is recorded before it is returned.
    m_lastFailure = error;
    return error;
}

std::optional<DbError> Database::refusal(const QString &sql) const
{
    // While a transaction is aborted, every statement is refused before it reaches the server.
    if (m_aborted)
        return DbError{QStringLiteral("İşlem geri alındı, komut çalıştırılmadı: ")
                           + m_aborted->message,
                       sql};
    if (m_injectedFailure && m_injectedFailure(sql))
        return DbError{QStringLiteral("Test için reddedildi."), sql};
    return std::nullopt;
}

Database::~Database()
{
    // close() lets go of its QSqlDatabase copy before returning, so no copy of the connection is
    // alive when it is removed.
    close();
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Database::connection() const
{
    // Passing false only looks the connection up; it never opens it.
    return QSqlDatabase::database(m_name, false);
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_name) && connection().isOpen();
}

void Database::close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    // Statements prepared on the handle must go before it closes.
    m_connectionState.reset();
    {
        QSqlDatabase db = connection();
        if (db.isOpen())
            db.close();
    }
    // Clearing m_wanted means reconnectIfLost will not reopen a connection the program closed on
    // purpose, and any transaction in progress is forgotten.
    m_onApplication = false;
    m_wanted = false;
    m_transactionDepth = 0;
    m_aborted.reset();
}

Status Database::open(bool application)
{
    close();
    // After a change of engine the named connection still has the old driver.
    if (QSqlDatabase::contains(m_name)
        && QSqlDatabase::database(m_name, false).driverName() != m_dialect->driverName())
        QSqlDatabase::removeDatabase(m_name);
    QSqlDatabase db = QSqlDatabase::contains(m_name)
                          ? QSqlDatabase::database(m_name, false)
                          : QSqlDatabase::addDatabase(m_dialect->driverName(), m_name);
    if (!db.isValid())
        return Status::failure(QStringLiteral("Veri tabanı sürücüsü yüklenemedi: %1")
                                   .arg(m_dialect->driverName()));
    // The dialect applies the settings to the handle; application selects the application database
    // rather than the maintenance one.
    if (Status configured = m_dialect->configure(db, m_settings, application); !configured)
        return configured;
    if (!db.open())
        return Status::failure(errorText(db.lastError()), QStringLiteral("connect"));
    m_onApplication = application;
    m_wanted = true;
    // Statements prepared on an earlier connection are not reused on this one: Statement compares
    // its recorded generation with this number.
    ++m_generation;
    for (const QString &statement : m_dialect->sessionSetup()) {
        // Session setup goes through exec, which finds the connection already open. Any failure
        // closes it so that no half-prepared session stays open.
        if (auto done = exec(statement); !done) {
            close();
            return done.status();
        }
    }
    if (Status prepared = m_dialect->prepareSession(*this); !prepared) {
        close();
        return prepared;
    }
    return {};
}

Status Database::openMaintenance()
{
    return open(false);
}

Status Database::openApplication()
{
    return open(true);
}

Status Database::reconnectIfLost()
{
    if (isOpen())
        return {};
    if (!m_wanted)
        return Status::failure(kNoConnection, QStringLiteral("connect"));
    // The statements of an open transaction died with the connection: its
    // remaining statements must not run in autocommit on a new one.
    if (m_transactionDepth > 0)
        return Status::failure(kLostInTransaction, QStringLiteral("connect"));
    const bool application = m_onApplication;
    // open() starts with close(), which clears m_wanted and m_onApplication, so both are restored
    // below after a failed attempt.
    if (Status reopened = open(application); !reopened) {
        // Still wanted: the next command tries again.
        m_wanted = true;
        m_onApplication = application;
        return Status::failure(
            QStringLiteral("Veri tabanı sunucusuna bağlanılamıyor: ") + reopened.message(),
            QStringLiteral("connect"));
    }
    return {};
}

Result<bool> Database::applicationDatabaseExists()
{
    return m_dialect->databaseExists(*this);
}

Result<QSqlQuery> Database::run(const QString &sql, const QVariantList &params)
{
    if (Status connected = reconnectIfLost(); !connected)
        return failed(DbError{connected.message(), sql});
    if (auto refused = refusal(sql))
        return failed(*refused);
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    ++m_statements;
    // Statements without values run unprepared: PostgreSQL cannot prepare DDL.
    bool ran = false;
    // Statements without parameters run directly; statements with parameters are prepared and
    // bound by position, each value converted by the dialect.
    if (params.isEmpty()) {
        ran = query.exec(sql);
    } else {
        if (!query.prepare(sql))
            return failed(engineError(query.lastError(), sql));
        for (const QVariant &value : params)
            query.addBindValue(m_dialect->bindable(value));
        ran = query.exec();
    }
    // The observer hears of every statement that was sent, whether it succeeded or not.
    if (m_observer)
        m_observer(sql);
    if (!ran)
        return failed(engineError(query.lastError(), sql, params));
    return query;
}

Result<int> Database::exec(const QString &sql, const QVariantList &params)
{
    auto query = run(sql, params);
    if (!query)
        return query.error();
    // The affected-row count is read before finish() releases the result.
    const int affected = query.value().numRowsAffected();
    query.value().finish();
    return affected;
}

Result<QVariant> Database::scalar(const QString &sql, const QVariantList &params)
{
    auto query = run(sql, params);
    if (!query)
        return query.error();
    QVariant value;
    // Only the first column of the first row is read; with no row the result is an invalid
    // QVariant.
    if (query.value().next())
        value = query.value().value(0);
    query.value().finish();
    return value;
}

Result<std::vector<QSqlRecord>> Database::rows(const QString &sql, const QVariantList &params)
{
    auto query = run(sql, params);
    if (!query)
        return query.error();
    std::vector<QSqlRecord> result;
    while (query.value().next())
        result.push_back(query.value().record());
    query.value().finish();
    return result;
}

void *nativeHandle(const QSqlDatabase &connection)
{
    const QVariant handle = connection.driver() ? connection.driver()->handle() : QVariant();
    // Qt's driver handle is a QVariant holding the engine's connection pointer; the pointer stored
    // in it is read. The result is null when there is no driver or no handle.
    return handle.isValid() && handle.constData() ? *static_cast<void *const *>(handle.constData())
                                                  : nullptr;
}

// This passes the same checks as run, then hands the raw engine handle to work.
Result<int> Database::runNative(const QString &sql,
                                const std::function<Result<int>(void *handle)> &work)
{
    if (Status connected = reconnectIfLost(); !connected)
        return failed(DbError{connected.message(), sql});
    if (auto refused = refusal(sql))
        return failed(*refused);
    void *const handle = nativeHandle(connection());
    if (!handle)
        return failed(DbError{QStringLiteral("Veri tabanı sürücüsünün bağlantısı alınamadı."), sql});
    ++m_statements;
    Result<int> done = work(handle);
    if (m_observer)
        m_observer(sql);
    if (!done)
        return failed(done.error());
    return done;
}

void Database::setConnectionState(std::unique_ptr<ConnectionState> state)
{
    m_connectionState = std::move(state);
}

Status Database::begin()
{
    // At depth zero any earlier failure is cleared before a new transaction begins.
    if (m_transactionDepth == 0)
        m_lastFailure.reset();
    if (m_aborted)
        return *refusal(QStringLiteral("BEGIN"));
    // A nested begin only increases the depth; the server sees a single BEGIN.
    if (m_transactionDepth > 0) {
        ++m_transactionDepth;
        return {};
    }
    const bool wasOpen = isOpen();
    auto started = exec(m_dialect->beginTransactionSql());
    // A connection the server dropped while idle is noticed by the first
    // statement sent on it: nothing of the transaction has run yet, so it
    // starts again on a new connection.
    if (!started && wasOpen && m_wanted && !isOpen())
        started = exec(m_dialect->beginTransactionSql());
    if (!started)
        return started.status();
    m_transactionDepth = 1;
    return {};
}

Status Database::commit()
{
    if (m_transactionDepth == 0)
        return Status::failure(QStringLiteral("Açık işlem yok."), QStringLiteral("COMMIT"));
    // With depths 2 → 1 after an inner abandon, the outer commit returns the "İşlem geri alındı:"
    // error, brings the depth to 0 and clears the abort.
    if (m_aborted) {
        // An inner scope failed: the work is gone and the outer scopes hear of it.
        const DbError reason = *m_aborted;
        if (--m_transactionDepth == 0)
            m_aborted.reset();
        return Status(DbError{QStringLiteral("İşlem geri alındı: ") + reason.message,
                              reason.statement, reason.code, reason.values});
    }
    // Inner commits only decrease the depth; the work becomes permanent at the outermost commit.
    if (--m_transactionDepth > 0)
        return {};
    // The connection went with the transaction: COMMIT must not reach a new one.
    if (!isOpen()) {
        rollbackNow();
        return Status::failure(kLostInTransaction, QStringLiteral("COMMIT"));
    }
    if (auto done = exec(QStringLiteral("COMMIT")); !done) {
        // The depth is already zero, so after a failed COMMIT the transaction is over and a
        // ROLLBACK is sent.
        rollbackNow();
        return done.status();
    }
    return {};
}

void Database::abandon()
{
    if (m_transactionDepth == 0)
        return;
    if (!m_aborted) {
        // Only the first abandon at any depth rolls back, immediately; later ones only decrease
        // the depth.
        rollbackNow();
        m_aborted = m_lastFailure.value_or(DbError{QStringLiteral("iç işlem tamamlanamadı."), {}});
    }
    // At the outermost level the abort has no one left to inform, so it is cleared.
    if (--m_transactionDepth == 0)
        m_aborted.reset();
}

void Database::rollbackNow()
{
    m_aborted.reset();
    m_lastFailure.reset();
    if (isOpen()) {
        QSqlQuery query(connection());
        ++m_statements;
        // ROLLBACK bypasses run, so it is neither refused nor reported to the observer.
        query.exec(QStringLiteral("ROLLBACK"));
    }
}

Status Database::transaction(const std::function<Status()> &work)
{
    Transaction scope(*this);
    if (!scope.started())
        return scope.started();
    // If the work fails, its status is returned without committing, and the destructor of scope
    // abandons the transaction.
    if (Status done = work(); !done)
        return done;
    return scope.commit();
}

Statement::Statement(Database &db, QString sql) : m_db(db), m_sql(std::move(sql)) {}

Result<int> Statement::exec(const QVariantList &params)
{
    if (Status connected = m_db.reconnectIfLost(); !connected)
        return m_db.failed(DbError{connected.message(), m_sql});
    if (auto refused = m_db.refusal(m_sql))
        return m_db.failed(*refused);
    // The statement is prepared again on first use and after every reconnect; otherwise the
    // prepared query is reused with new bindings.
    if (!m_prepared || m_preparedOn != m_db.connectionGeneration()) {
        m_query = QSqlQuery(m_db.connection());
        m_query.setForwardOnly(true);
        if (!m_query.prepare(m_sql))
            return m_db.failed(engineError(m_query.lastError(), m_sql));
        m_prepared = true;
        m_preparedOn = m_db.connectionGeneration();
    }
    ++m_db.m_statements;
    for (int i = 0; i < params.size(); ++i)
        m_query.bindValue(i, m_db.m_dialect->bindable(params.at(i)));
    const bool ran = m_query.exec();
    if (m_db.m_observer)
        m_db.m_observer(m_sql);
    if (!ran)
        return m_db.failed(engineError(m_query.lastError(), m_sql, params));
    const int affected = m_query.numRowsAffected();
    m_query.finish();
    return affected;
}

Transaction::Transaction(Database &db) : m_db(db), m_started(db.begin())
{
    // A transaction whose begin failed counts as finished, so its destructor does not abandon and
    // lower a depth it never raised.
    m_done = !m_started.ok();
}

Transaction::~Transaction()
{
    // A scope left without commit abandons its level of the transaction.
    if (!m_done)
        m_db.abandon();
}

Status Transaction::commit()
{
    if (m_done)
        return m_started.ok() ? Status::failure(QStringLiteral("İşlem zaten bitti.")) : m_started;
    m_done = true;
    return m_db.commit();
}

} // namespace ostrivo::db
