#include "shared/db/PostgresDialect.h"

#include "shared/db/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlRecord>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QVersionNumber>

#include <algorithm>

namespace ostrivo::db {

Status PostgresDialect::configure(QSqlDatabase &db, const ConnectionSettings &settings,
                                  bool application) const
{
    if (settings.host().isEmpty())
        return Status::failure(QStringLiteral("Sunucu adı boş."), QStringLiteral("connect"));
    db.setHostName(settings.host());
    db.setPort(settings.port());
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    db.setDatabaseName(application ? settings.database : QStringLiteral("postgres"));
    // libpq waits for ever at 0; 2 seconds is its shortest timeout.
    db.setConnectOptions(
        QStringLiteral("connect_timeout=%1").arg(qMax(2, settings.connectTimeout)));
    return {};
}

QStringList PostgresDialect::sessionSetup() const
{
    // No JIT compiling: the program's statements read a page or a document, and a
    // plan that only looks costly (the open-deliveries list, which stops after a
    // page) paid 40 to 400 ms of compiling for a 15 ms read.
    return {QStringLiteral("SET client_encoding = 'UTF8'"),
            QStringLiteral("SET DateStyle = 'ISO, YMD'"), QStringLiteral("SET jit = off")};
}

Result<bool> PostgresDialect::databaseExists(Database &db) const
{
    auto count = db.scalar(
        QStringLiteral("SELECT COUNT(*) AS RCX FROM pg_database WHERE datname = ?"),
        {db.settings().database});
    if (!count)
        return count.error();
    return count.value().toInt() > 0;
}

Result<int> PostgresDialect::drawKeys(Database &db, const QString &table, int count) const
{
    const QString sql = QStringLiteral("SELECT GetRef%1(?)").arg(table);
    auto last = db.scalar(sql, {count});
    if (!last)
        return last.error();
    return last.value().toInt();
}

Result<int> PostgresDialect::updateRows(Database &db, const QString &table, const QString &key,
                                        const QStringList &columns,
                                        const QList<QVariantList> &rows) const
{
    if (rows.isEmpty())
        return 0;
    // Values in a VALUES list arrive untyped: each is cast to its column's type.
    auto types = db.rows(QStringLiteral("SELECT upper(column_name), data_type FROM "
                                        "information_schema.columns WHERE table_name = lower(?)"),
                         {table});
    if (!types)
        return types.error();
    QHash<QString, QString> typeOf;
    for (const QSqlRecord &row : types.value())
        typeOf.insert(row.value(0).toString(), row.value(1).toString());
    const QStringList all = QStringList{key} + columns;
    QStringList casts;
    for (const QString &column : all) {
        const QString type = typeOf.value(column.toUpper());
        if (type.isEmpty())
            return DbError{QStringLiteral("Sütun bulunamadı: %1.%2").arg(table, column), {}};
        casts << QStringLiteral("CAST(? AS %1)").arg(type);
    }
    const QString row = u'(' + casts.join(QStringLiteral(", ")) + u')';
    QStringList assignments;
    for (const QString &column : columns)
        assignments << QStringLiteral("%1 = v.%1").arg(column);
    const auto sql = [&](qsizetype count) {
        return QStringLiteral("UPDATE %1 AS t SET %2 FROM (VALUES %3) AS v(%4) WHERE t.%5 = v.%5")
            .arg(table, assignments.join(QStringLiteral(", ")),
                 QStringList(QList<QString>(count, row)).join(QStringLiteral(", ")),
                 all.join(QStringLiteral(", ")), key);
    };
    const int chunk = rowsPerInsert(int(all.size()));
    int updated = 0;
    for (qsizetype first = 0; first < rows.size(); first += chunk) {
        const qsizetype count = qMin<qsizetype>(chunk, rows.size() - first);
        QVariantList values;
        for (qsizetype r = first; r < first + count; ++r)
            values += rows.at(r);
        const auto done = db.exec(sql(count), values);
        if (!done)
            return done.error();
        updated += done.value();
    }
    return updated;
}

QString PostgresDialect::remainingQuantitiesSql() const
{
    return QStringLiteral("SELECT xMRID, xURID, xCINSI, xMIKTAR, xTESLIM_MIK, xTEDMIK "
                          "FROM DENEME(?) AS DENEME_1");
}

Status PostgresDialect::castDate(Database &db, const QString &dateText) const
{
    return db.scalar(QStringLiteral("SELECT CAST(CAST(? AS text) AS timestamp) AS alan"),
                     {dateText})
        .status();
}

QString newestPostgresProgram(const QString &program, const QString &root)
{
    // Versions sort as numbers: 17 before 9.6.
    QList<std::pair<QVersionNumber, QString>> versions;
    for (const QString &name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        qsizetype end = 0;
        const QVersionNumber version = QVersionNumber::fromString(name, &end);
        if (!version.isNull() && end == name.size())
            versions.append({version, name});
    }
    std::sort(versions.begin(), versions.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[version, name] : versions) {
        const QFileInfo file(QDir(root).filePath(name + QStringLiteral("/bin/") + program));
        if (file.isFile() && file.isExecutable())
            return file.filePath();
    }
    return {};
}

QString pgDumpProgram()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    if (!onPath.isEmpty())
        return onPath;
    return newestPostgresProgram(QStringLiteral("pg_dump"));
}

Status PostgresDialect::backup(Database &db, const QString &file) const
{
    const QString program = pgDumpProgram();
    if (program.isEmpty())
        return Status::failure(QStringLiteral("pg_dump bulunamadı."), QStringLiteral("pg_dump"));
    const ConnectionSettings &s = db.settings();
    QProcess dump;
    // The password travels in the child's environment, never on its command line.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), s.password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("10"));
    dump.setProcessEnvironment(env);
    dump.start(program, {QStringLiteral("-Fc"), QStringLiteral("--no-password"),
                         QStringLiteral("-h"), s.host(), QStringLiteral("-p"),
                         QString::number(s.port()), QStringLiteral("-U"), s.user,
                         QStringLiteral("-f"), file, QStringLiteral("--dbname"), s.database});
    if (!dump.waitForStarted(10000))
        return Status::failure(dump.errorString(), QStringLiteral("pg_dump"));
    dump.waitForFinished(-1);
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
        const QString message = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed();
        return Status::failure(message.isEmpty() ? dump.errorString() : message,
                               QStringLiteral("pg_dump"));
    }
    return {};
}

} // namespace ostrivo::db
