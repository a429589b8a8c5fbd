#include "FuzzTarget.h"

#include <QtCore/QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

/// Warnings about malformed input are expected by the million; printing them would be most of
/// the run's time.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

namespace FuzzTarget {

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace FuzzTarget

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}
