#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QLatin1StringView>

struct NumberSetting;

/// The four corners of the expanded panel, whose radii the Dashboard sets one by one.
enum class ExpandedCorner {
    topLeading,
    topTrailing,
    bottomLeading,
    bottomTrailing,
};

/// The settings row of the corner's radius.
[[nodiscard]] const NumberSetting &defaultsKey(ExpandedCorner corner);

[[nodiscard]] inline size_t qHash(ExpandedCorner corner, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(corner), seed);
}
