#pragma once
// What every fuzz target provides, and the helpers they share. A target is
// built twice from the same source: with libFuzzer (clang, `make fuzz`), and
// with the standalone driver (StandaloneDriver.cpp) that the tests run.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace ostrivo::fuzz {

inline QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// A file in a folder of its own that lives as long as the process; the readers
// that take a path read the input from there.
QString scratchFile(const QString &name);

// Replaces the file's content with `bytes`.
void putFile(const QString &path, const QByteArray &bytes);
QByteArray fileContent(const QString &path);

// A broken property: prints what and where, then aborts so that both the
// fuzzer and the driver report the input.
[[noreturn]] void fail(const char *what, const char *file, int line);

} // namespace ostrivo::fuzz

#define FUZZ_CHECK(condition)                                                          \
    do {                                                                               \
        if (!(condition))                                                              \
            ::ostrivo::fuzz::fail(#condition, __FILE__, __LINE__);                     \
    } while (false)
