#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QSizeF>

#include <optional>

/// The track a horizontal swipe over the panel skips to.
enum class NotchSwipeAction {
    previous, ///< the swipe went to the right
    next, ///< the swipe went to the left
};

[[nodiscard]] inline size_t qHash(NotchSwipeAction action, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(action), seed);
}

namespace NotchSwipe {

/// The shortest horizontal movement, in points, that counts as a swipe.
inline constexpr double minimumDistance = 50;
/// A swipe is horizontal when its movement exceeds this many times the predicted height.
inline constexpr double verticalAllowance = 1.2;

/// The action of a finished drag, or none when it was no clear horizontal swipe. Both sizes
/// are in points: `translation` is how far the drag moved, `predicted` where its momentum
/// would take it. The drag's own vertical movement plays no part.
[[nodiscard]] std::optional<NotchSwipeAction> resolve(QSizeF translation, QSizeF predicted);

} // namespace NotchSwipe
