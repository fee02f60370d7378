/*
 * Creates and removes a benchmark database for one process on SQLite or PostgreSQL, and wraps
 * benchmark entry points so that a BenchFailure thrown anywhere inside them ends the program with
 * a message and exit code 1. BenchDatabase builds connection settings from the process id and, for
 * PostgreSQL, from the OSTRIVO_PG_* environment variables, then runs the engine's creation script.
 * It reports the result through ready() and error() instead of throwing. forEachEngine builds one
 * BenchDatabase per engine, opens it through db::Database and passes both to the caller's
 * callback, turning any set-up failure into fail().
 */
#include "bench/BenchDatabase.h"

#include "shared/db/Database.h"
#include "shared/db/DatabaseCreator.h"
#include "shared/db/ScriptRunner.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace ostrivo;

namespace ostrivo::bench {

void fail(const QString &message)
{
    // Throwing instead of exiting unwinds the stack, so BenchDatabase destructors still drop their
    // PostgreSQL databases before runStoppingOnFailure prints the message.
    throw BenchFailure(message.toStdString());
}

int runStoppingOnFailure(const char *program, void (*run)(QTextStream &out))
{
    QTextStream out(stdout);
    try {
        run(out);
    } catch (const BenchFailure &failure) {
        // Standard output is flushed before stderr is written, so the figures printed so far come
        // out ahead of the failure message.
        out.flush();
        QTextStream(stderr) << program << ": " << failure.what() << "\nbenchmark stopped\n";
        return 1;
    }
    return 0;
}

int benchMain(int argc, char **argv, const char *program, void (*run)(QTextStream &out))
{
    // The QCoreApplication must exist before run starts, because BenchDatabase names its database
    // from QCoreApplication::applicationPid.
    QCoreApplication app(argc, argv);
    return runStoppingOnFailure(program, run);
}

BenchDatabase::BenchDatabase(db::Engine engine)
{
    m_settings.engine = engine;
    // The process id keeps runs side by side from colliding: pid 4312 gives ostrivo_bench_4312.
    m_settings.database = QStringLiteral("ostrivo_bench_%1").arg(QCoreApplication::applicationPid());
    // The data directory lives in the temporary directory, so an SQLite file goes away with m_dir
    // when the object is destroyed.
    m_settings.dataDir = m_dir.path();
    if (engine == db::Engine::PostgreSQL) {
        const QString host = qEnvironmentVariable("OSTRIVO_PG_HOST");
        if (host.isEmpty()) {
            m_error = QStringLiteral("OSTRIVO_PG_HOST not set");
            return;
        }
        m_settings.server = host + QLatin1Char(':') + qEnvironmentVariable("OSTRIVO_PG_PORT");
        m_settings.user = qEnvironmentVariable("OSTRIVO_PG_USER");
        m_settings.password = qEnvironmentVariable("OSTRIVO_PG_PASSWORD");
    }
    auto script = db::readScriptFile(
        db::creationScriptPath(QStringLiteral(OSTRIVO_SOURCE_DIR), engine));
    if (!script) {
        m_error = script.message();
        return;
    }
    db::CreationRequest request;
    request.settings = m_settings;
    request.script = script.value();
    db::Status created = db::createDatabase(request);
    // m_error takes the creation message even when creation succeeded, so error() is only
    // meaningful when ready() is false.
    m_ready = created.ok();
    m_error = created.message();
}

BenchDatabase::~BenchDatabase()
{
    // Only a database that was actually created is dropped, and only on PostgreSQL. The drop runs
    // over a maintenance connection because a database cannot be dropped from a session connected
    // to it, and FORCE ends any session still attached.
    if (m_ready && m_settings.engine == db::Engine::PostgreSQL) {
        db::Database maintenance(m_settings);
        if (maintenance.openMaintenance())
            (void)maintenance.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)")
                                       .arg(m_settings.database));
    }
}

QString BenchDatabase::libpqConnInfo() const
{
    return QStringLiteral("host=%1 port=%2 user=%3 password=%4 dbname=%5")
        .arg(m_settings.host())
        .arg(m_settings.port())
        .arg(m_settings.user, m_settings.password, m_settings.database);
}

void forEachEngine(QTextStream &out,
                   const std::function<void(db::Database &, const BenchDatabase &)> &run)
{
    for (db::Engine engine : {db::Engine::SQLite, db::Engine::PostgreSQL}) {
        // A missing host is reported as a skip here, before BenchDatabase would turn the same
        // condition into a fatal error.
        if (engine == db::Engine::PostgreSQL && qEnvironmentVariableIsEmpty("OSTRIVO_PG_HOST")) {
            out << "PostgreSQL: skipped (no server: OSTRIVO_PG_HOST is not set)\n";
            continue;
        }
        // target is destroyed at the end of each iteration, after run returns, so each engine's
        // PostgreSQL database is dropped before the next engine starts.
        BenchDatabase target(engine);
        if (!target.ready())
            fail(QStringLiteral("%1: benchmark database not created: %2")
                     .arg(db::engineName(engine), target.error()));
        db::Database database(target.settings());
        if (db::Status opened = database.openApplication(); !opened)
            fail(QStringLiteral("%1: %2").arg(db::engineName(engine), opened.message()));
        run(database, target);
    }
}

} // namespace ostrivo::bench
