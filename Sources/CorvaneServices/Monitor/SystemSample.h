#pragma once

#include <QtCore/QtGlobal>

/// One reading of the machine's load.
struct SystemSample {
    double cpu = 0;              ///< per cent of processor time not idle since the previous reading
    double memory = 0;           ///< per cent of physical memory in use, 0 to 100
    quint64 memoryUsedBytes = 0; ///< bytes in use
    double down = 0;             ///< bytes per second received since the previous reading
    double up = 0;               ///< bytes per second sent since the previous reading

    friend bool operator==(const SystemSample &, const SystemSample &) = default;
};
