#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QString>

/// The state of an App Store phased release; raw values are App Store Connect's.
enum class ASCPhasedReleaseState {
    inactive,
    active,
    paused,
    complete,
};

template <>
struct EnumTable<ASCPhasedReleaseState> {
    struct Row {
        ASCPhasedReleaseState value;
        const char *raw;
        const char *label; ///< English label, the localisation key
    };
    static const Row entries[4];
};

/// "Not started", "Rolling out", "Paused" or "Released to all", through the localisation lookup.
[[nodiscard]] QString label(ASCPhasedReleaseState state);
