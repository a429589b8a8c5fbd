#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>

/// The remote keys a card can press; the raw value is the key's name in the television's
/// remote-controller table (the back key is "Return").
enum class TVRemoteKey {
    up,
    down,
    left,
    right,
    confirm,
    home,
    back,
};

template <>
struct EnumTable<TVRemoteKey> {
    static constexpr EnumEntry<TVRemoteKey> entries[] = {
        {TVRemoteKey::up, "Up"},           {TVRemoteKey::down, "Down"}, {TVRemoteKey::left, "Left"},
        {TVRemoteKey::right, "Right"},     {TVRemoteKey::confirm, "Confirm"},
        {TVRemoteKey::home, "Home"},       {TVRemoteKey::back, "Return"},
    };
};

[[nodiscard]] inline size_t qHash(TVRemoteKey value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}
