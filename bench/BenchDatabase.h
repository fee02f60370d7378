#pragma once
// A throwaway application database for benchmarks, on either engine.
#include "shared/db/ConnectionSettings.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

class QTextStream;

namespace ostrivo::db {
class Database;
}

namespace ostrivo::bench {

// Any error stops the benchmark: figures of a run that failed are worthless.
struct BenchFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void fail(const QString &message);

// Runs `run` with standard output; a BenchFailure is printed under the
// program's name and ends it with exit code 1. The application object must exist.
int runStoppingOnFailure(const char *program, void (*run)(QTextStream &out));
// A benchmark's main: runStoppingOnFailure under a QCoreApplication.
int benchMain(int argc, char **argv, const char *program, void (*run)(QTextStream &out));

class BenchDatabase {
public:
    explicit BenchDatabase(db::Engine engine);
    ~BenchDatabase();

    bool ready() const { return m_ready; }
    QString error() const { return m_error; }
    const db::ConnectionSettings &settings() const { return m_settings; }
    QString libpqConnInfo() const;

private:
    db::ConnectionSettings m_settings;
    QTemporaryDir m_dir;
    bool m_ready = false;
    QString m_error;
};

// Runs `run` on a fresh benchmark database of each engine in turn, open
// through the database layer. PostgreSQL is skipped, with a line on `out`,
// when no server is given (OSTRIVO_PG_HOST); any other failure stops the run.
void forEachEngine(QTextStream &out,
                   const std::function<void(db::Database &, const BenchDatabase &)> &run);

} // namespace ostrivo::bench
