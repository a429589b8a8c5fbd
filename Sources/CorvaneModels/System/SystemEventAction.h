#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>

/// The button a banner offers.
enum class SystemEventAction {
    joinMeeting, ///< opens the meeting link
};

template <>
struct EnumTable<SystemEventAction> {
    static constexpr EnumEntry<SystemEventAction> entries[] = {
        {SystemEventAction::joinMeeting, "joinMeeting"},
    };
};

[[nodiscard]] inline size_t qHash(SystemEventAction action, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(action), seed);
}
