#pragma once

#include <QtCore/QByteArrayView>

#include <cstddef>
#include <cstdint>

/// Every harness defines the libFuzzer entry point; the replay runner calls the same one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace FuzzTarget {

inline QByteArrayView bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

/// Stops the run on a broken promise of the code under test, so the input is kept as a crash.
[[noreturn]] void fail(const char *what);

inline void check(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

} // namespace FuzzTarget
