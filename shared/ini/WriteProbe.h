#pragma once
// Proves that a folder takes a file before work that needs it (a backup, a
// database file): writes rwok.txt there and removes it again, so the probe
// leaves nothing behind.
#include <QString>
#include <optional>

namespace ostrivo {

// Nothing when the folder took the probe; else the reason it did not.
std::optional<QString> probeWritable(const QString &folder);

} // namespace ostrivo
