#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QString>

/// Where App Store Connect's processing of an uploaded build stands; raw values are the
/// service's own texts.
enum class ASCBuildProcessingState {
    processing,
    failed,
    invalid,
    valid,
};

template <>
struct EnumTable<ASCBuildProcessingState> {
    struct Row {
        ASCBuildProcessingState value;
        const char *raw;
        const char *label; ///< English label, the localisation key
    };
    static const Row entries[4];
};

/// The state as the store card shows it ("Ready" for a valid build), through the localisation lookup.
[[nodiscard]] QString label(ASCBuildProcessingState state);
