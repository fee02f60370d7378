#pragma once
// Starts ostrivo_store_worker (tests/worker) on a test database and reads
// back what it printed.
#include "support/ProgramRun.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QMultiMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <memory>
#include <optional>

namespace ostrivo::test {

struct WorkerOutcome {
    bool killed = false;  // ended by a signal
    int exitCode = -1;
    QMultiMap<QString, QString> values;  // "name value" lines, in order per name
    QString errors;

    int number(const QString &name) const { return values.value(name).toInt(); }
};

class Worker {
public:
    // `killAfter` > 0: the worker kills itself right after that statement.
    Worker(const TestDatabase &database, const QStringList &command, int killAfter = 0)
    {
        const db::ConnectionSettings &s = database.settings();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("OSTRIVO_KILL_AFTER"));
        if (killAfter > 0)
            env.insert(QStringLiteral("OSTRIVO_KILL_AFTER"), QString::number(killAfter));
        m_process.setProcessEnvironment(env);
        m_process.start(program(),
                        QStringList{db::engineName(s.engine), s.database, s.dataDir} + command);
    }

    WorkerOutcome finish(int timeoutMs = 120000)
    {
        WorkerOutcome outcome;
        if (!m_process.waitForFinished(timeoutMs)) {
            m_process.kill();
            m_process.waitForFinished();
            outcome.errors = QStringLiteral("timed out or did not start: ") + m_process.errorString();
            return outcome;
        }
        outcome.killed = m_process.exitStatus() == QProcess::CrashExit;
        outcome.exitCode = m_process.exitCode();
        outcome.errors = QString::fromUtf8(m_process.readAllStandardError());
        const QStringList lines =
            QString::fromUtf8(m_process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // QMultiMap::values() lists the latest first: insert in reverse.
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            const qsizetype space = line->indexOf(u' ');
            outcome.values.insert(line->left(space), space < 0 ? QString() : line->mid(space + 1));
        }
        return outcome;
    }

    // The value of the next "name value" line the worker prints as `name`,
    // skipping other lines; nothing when it does not come within the time.
    std::optional<QString> waitFor(const QString &name, int timeoutMs = 30000)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line.section(u' ', 0, 0) == name)
                    return line.section(u' ', 1);
            }
            if (m_process.state() == QProcess::NotRunning)
                return std::nullopt;
            m_process.waitForReadyRead(100);
        }
        return std::nullopt;
    }

    // A line on the worker's standard input.
    void send(const QByteArray &line) { m_process.write(line + '\n'); m_process.waitForBytesWritten(); }

    // SIGKILL, as a power cut or the task manager would end it.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

    static QString program()
    {
        return test::builtProgram(QStringLiteral("ostrivo_store_worker"));
    }

private:
    QProcess m_process;
};

} // namespace ostrivo::test
