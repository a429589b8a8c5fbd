/*
 * Creates the one process-wide mutex on first call, even from several threads.
 */
#include "LibicalLock.h"

QRecursiveMutex &libicalLock()
{
    static QRecursiveMutex lock;
    return lock;
}
