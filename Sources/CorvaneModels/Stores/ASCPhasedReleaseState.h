#pragma once

#include "CorvanePlatform/Localization/TitledEnum.h"

/// The state of an App Store phased release; raw values are App Store Connect's. Titles:
/// "Not started", "Rolling out", "Paused", "Released to all".
enum class ASCPhasedReleaseState {
    inactive,
    active,
    paused,
    complete,
};

template <>
struct EnumTable<ASCPhasedReleaseState> {
    static const TitledEnumEntry<ASCPhasedReleaseState> entries[4];
};
