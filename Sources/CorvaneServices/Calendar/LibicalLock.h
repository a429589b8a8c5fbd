#pragma once

#include <QtCore/QRecursiveMutex>

/// libical keeps error state, text buffers and each zone's cache of offset changes per
/// process: every call into it holds this lock. Recursive, so a walk of a rule may ask a
/// zone for an offset.
QRecursiveMutex &libicalLock();
