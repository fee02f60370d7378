#pragma once
// A long engine step run by one of the engine's own programs (pg_dump,
// pg_restore): while it runs the caller's window keeps painting and may stop
// it, and a step that runs past its time limit is stopped.
#include <QString>
#include <functional>

namespace ostrivo::db {

struct LongWork {
    // Called about ten times a second while the step runs (a window processes
    // its events here, so it stays painted and its cancel button works).
    std::function<void()> tick;
    // Asked at every tick; true stops the step, which then fails as cancelled.
    std::function<bool()> cancelled;
    // Milliseconds the step may take before it is stopped; 0 for no limit.
    int timeLimitMs = 60 * 60 * 1000;

    bool wasCancelled() const { return cancelled && cancelled(); }
};

inline const QString kWorkCancelled = QStringLiteral("İşlem kullanıcı tarafından iptal edildi.");
inline const QString kWorkTimedOut = QStringLiteral("İşlem %1 saniyede bitmediği için durduruldu.");

} // namespace ostrivo::db
