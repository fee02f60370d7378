#pragma once
// The floor under a document save: the statements of the layer's bulk save (both
// key draws, the header, the lines in the dialect's rows per INSERT, one
// transaction begun as the dialect begins it) run straight through the engine's
// C API, on a connection opened beforehand with the layer's session set-up.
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

    db::Engine m_engine;
    std::unique_ptr<db::Dialect> m_dialect;

private:
    void prepareOnce(const QString &name, const QString &sql);
    int drawKeys(const QString &table, int count);  // the last key of the block
    QSet<QString> m_prepared;
};

std::unique_ptr<CApiFloor> openCApiFloor(const db::ConnectionSettings &settings);

} // namespace ostrivo::bench
