// Saving a document of 10, 200 and 2,000 lines on both engines through the
// database layer (one transaction, keys drawn in one block per table), beside
// the same rows inserted through each engine's C API in one transaction as the
// floor. Prints the time and the number of statements per case.
#include "bench/BenchDatabase.h"

#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/db/Numbering.h"
#include "shared/db/TableLayouts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <libpq-fe.h>
#include <sqlite3.h>

using namespace ostrivo;

namespace {

constexpr int kRepeats = 5;
const QString kHeaderSql = QStringLiteral(
    "INSERT INTO MTeklif (RID, FIRMA, ILGILI, FDRUMU, KAYIT_TARIHI, KDV_OR, INS_USER, INS_DATE, "
    "FSERI) VALUES (?, ?, ?, 1, ?, 20, 1, ?, 'A')");
const QStringList kLineColumns = db::tableColumns(QStringLiteral("DTeklif"));
const QString kLineSql = QStringLiteral("INSERT INTO DTeklif (%1) VALUES (%2)")
                             .arg(kLineColumns.join(QStringLiteral(", ")),
                                  QStringList(QList<QString>(kLineColumns.size(), QStringLiteral("?")))
                                      .join(QStringLiteral(", ")));

// One line's values, in the table's column order.
QVariantList lineValues(int rid, int mid, int i)
{
    const double quantity = 10 + i % 7, price = 4.25 + i % 13;
    const double discount = quantity * price * 0.05;
    return {rid, mid, QStringLiteral("MARKA"), QStringLiteral("ÜRÜN %1").arg(i),
            QStringLiteral("MAVİ"), 0.0, quantity, QStringLiteral("MT"), price, 5.0, discount,
            price * 0.95, quantity * price - discount};
}

// Saves one document through Database, one INSERT per line (bulk = false) or
// the lines in multi-row INSERTs (bulk = true); returns the statements used.
qint64 saveThroughLayer(db::Database &database, int lines, bool bulk)
{
    const qint64 before = database.statementCount();
    db::Status saved = database.transaction([&]() -> db::Status {
        auto header = db::drawKeys(database, db::KeySeries::MTeklif, 1);
        auto keys = db::drawKeys(database, db::KeySeries::DTeklif, lines);
        if (!header || !keys)
            return header ? keys.status() : header.status();
        const int mid = header->first;
        if (auto done = database.exec(kHeaderSql, {mid, QStringLiteral("FİRMA"), QStringLiteral("İLGİLİ"),
                                                   QDateTime::currentDateTime(),
                                                   QStringLiteral("13.12.2026 10:00:00")}); !done)
            return done.status();
        if (bulk) {
            QList<QVariantList> rows;
            for (int i = 0; i < lines; ++i)
                rows << lineValues(keys->at(i), mid, i);
            return db::insertRows(database, QStringLiteral("DTeklif"), kLineColumns, rows);
        }
        db::Statement insertLine(database, kLineSql);
        for (int i = 0; i < lines; ++i)
            if (auto done = insertLine.exec(lineValues(keys->at(i), mid, i)); !done)
                return done.status();
        return {};
    });
    if (!saved)
        qFatal("save failed: %s", qPrintable(saved.message()));
    return database.statementCount() - before;
}

int nextKey = 10'000'000;

void floorSqlite(const QString &file, int lines)
{
    sqlite3 *handle = nullptr;
    sqlite3_open(file.toUtf8().constData(), &handle);
    sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(handle, kLineSql.toUtf8().constData(), -1, &stmt, nullptr);
    const int mid = ++nextKey;
    for (int i = 0; i < lines; ++i) {
        const QVariantList v = lineValues(++nextKey, mid, i);
        for (int c = 0; c < v.size(); ++c) {
            if (v[c].typeId() == QMetaType::QString) {
                const QByteArray text = v[c].toString().toUtf8();
                sqlite3_bind_text(stmt, c + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_double(stmt, c + 1, v[c].toDouble());
            }
        }
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

void floorPostgres(PGconn *conn, int lines)
{
    PQclear(PQexec(conn, "BEGIN"));
    const int mid = ++nextKey;
    for (int i = 0; i < lines; ++i) {
        const QVariantList v = lineValues(++nextKey, mid, i);
        QList<QByteArray> texts;
        std::vector<const char *> values;
        for (const QVariant &value : v)
            texts << value.toString().toUtf8();
        for (const QByteArray &t : texts)
            values.push_back(t.constData());
        PQclear(PQexecPrepared(conn, "line", int(values.size()), values.data(), nullptr, nullptr, 0));
    }
    PQclear(PQexec(conn, "COMMIT"));
}

QString pgPlaceholders(QString sql)
{
    int n = 0;
    while (sql.contains(QLatin1Char('?')))
        sql.replace(sql.indexOf(QLatin1Char('?')), 1, QStringLiteral("$%1").arg(++n));
    return sql;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("engine"), -11)
               .arg(QStringLiteral("lines"), 6)
               .arg(QStringLiteral("row ms"), 9)
               .arg(QStringLiteral("statements"), 11)
               .arg(QStringLiteral("bulk ms"), 9)
               .arg(QStringLiteral("statements"), 11)
               .arg(QStringLiteral("C API ms"), 10);
    for (db::Engine engine : {db::Engine::SQLite, db::Engine::PostgreSQL}) {
        bench::BenchDatabase target(engine);
        if (!target.ready()) {
            out << db::engineName(engine) << ": skipped (" << target.error() << ")\n";
            continue;
        }
        db::Database database(target.settings());
        if (!database.openApplication())
            qFatal("cannot open the benchmark database");
        PGconn *pg = nullptr;
        if (engine == db::Engine::PostgreSQL) {
            pg = PQconnectdb(target.libpqConnInfo().toUtf8().constData());
            PQclear(PQprepare(pg, "line", pgPlaceholders(kLineSql).toUtf8().constData(), 0, nullptr));
        }
        for (int lines : {10, 200, 2000}) {
            QElapsedTimer timer;
            qint64 statements = 0, bulkStatements = 0;
            timer.start();
            for (int r = 0; r < kRepeats; ++r)
                statements = saveThroughLayer(database, lines, false);
            const double layerMs = timer.nsecsElapsed() / 1e6 / kRepeats;
            timer.restart();
            for (int r = 0; r < kRepeats; ++r)
                bulkStatements = saveThroughLayer(database, lines, true);
            const double bulkMs = timer.nsecsElapsed() / 1e6 / kRepeats;
            timer.restart();
            for (int r = 0; r < kRepeats; ++r) {
                if (pg)
                    floorPostgres(pg, lines);
                else
                    floorSqlite(target.settings().sqliteFile(), lines);
            }
            const double floorMs = timer.nsecsElapsed() / 1e6 / kRepeats;
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                       .arg(db::engineName(engine), -11)
                       .arg(lines, 6)
                       .arg(layerMs, 9, 'f', 2)
                       .arg(statements, 11)
                       .arg(bulkMs, 9, 'f', 2)
                       .arg(bulkStatements, 11)
                       .arg(floorMs, 10, 'f', 2);
            out.flush();
        }
        if (pg)
            PQfinish(pg);
    }
    return 0;
}
