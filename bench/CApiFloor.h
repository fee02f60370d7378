#pragma once
// The floor under a document save: the statements of the layer's save (both key
// draws, the header, the lines in INSERTs of linesPerInsert lines each, or in one
// COPY on PostgreSQL, one transaction begun as the dialect begins it) run straight
// through the engine's C API, on a connection opened beforehand with the layer's
// session set-up.
// Every result is checked; any error throws BenchFailure.
#include "shared/db/ConnectionSettings.h"

#include <QSet>
#include <QString>
#include <QVariantList>
#include <memory>

namespace ostrivo::db {
class Dialect;
}

namespace ostrivo::bench {

class CApiFloor {
public:
    virtual ~CApiFloor();

    // Prepares what a save of `lines` lines needs, so that no save pays for it.
    void prepare(int lines);
    // Saves one document of `lines` lines; every statement must write the rows it was given.
    void save(int lines);
    // PostgreSQL: the same save with the lines in one COPY.
    void saveByCopy(int lines);
    // Changes the lines `lineKeys` of the header `mid` (and its change stamp) in
    // one transaction: SQLite one prepared UPDATE per line, PostgreSQL one
    // UPDATE … FROM (VALUES …) with the values as parameters. `round` varies
    // the values.
    void change(int mid, const QList<int> &lineKeys, int round);
    // `rows` into `table` in one transaction: COPY on PostgreSQL, one prepared
    // INSERT per row on SQLite.
    void insertAll(const QString &table, const QStringList &columns, const QList<QVariantList> &rows);
    // Reads every row and value a statement without values returns; the rows.
    virtual int readAll(const QString &sql) = 0;
    // First column of the first row of a statement without values, as text.
    virtual QString scalar(const QString &sql) = 0;

protected:
    explicit CApiFloor(db::Engine engine);
    // Runs the dialect's session set-up; call once connected.
    void setUpSession();

    // Rows a statement touched (or returned), and its first value when it returned any.
    struct Outcome {
        int rows = 0;
        QString first;
    };
    virtual void execute(const QString &sql) = 0;  // no values, no rows
    // `sql` has ? placeholders.
    virtual void prepareStatement(const QString &name, const QString &sql) = 0;
    virtual Outcome run(const QString &name, const QVariantList &values) = 0;
    // PostgreSQL only: one statement with $n parameters sent as text, unprepared.
    virtual Outcome runParams(const QString &sql, const QVariantList &values);
    // PostgreSQL only: COPY … FROM STDIN of `rows`; the rows written.
    virtual int copyRows(const QString &sql, const QList<QVariantList> &rows);

    db::Engine m_engine;
    std::unique_ptr<db::Dialect> m_dialect;

private:
    void prepareOnce(const QString &name, const QString &sql);
    int drawKeys(const QString &table, int count);  // the last key of the block
    void saveWith(int lines, bool byCopy);
    QSet<QString> m_prepared;
};

std::unique_ptr<CApiFloor> openCApiFloor(const db::ConnectionSettings &settings);

} // namespace ostrivo::bench
