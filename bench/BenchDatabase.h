#pragma once
// A throwaway application database for benchmarks, on either engine.
#include "shared/db/ConnectionSettings.h"

#include <QString>
#include <QTemporaryDir>

namespace ostrivo::bench {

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

} // namespace ostrivo::bench
