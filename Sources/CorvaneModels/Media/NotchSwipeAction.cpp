#include "NotchSwipeAction.h"

#include <cmath>

namespace NotchSwipe {

std::optional<NotchSwipeAction> resolve(QSizeF translation, QSizeF predicted)
{
    const double x = std::abs(predicted.width()) > std::abs(translation.width()) ? predicted.width()
                                                                                 : translation.width();
    // A broken gesture reading is no swipe rather than a skip in an arbitrary direction.
    if (!std::isfinite(x) || !std::isfinite(predicted.height()))
        return std::nullopt;
    if (std::abs(x) < minimumDistance)
        return std::nullopt;
    if (verticalAllowance * std::abs(predicted.height()) >= std::abs(x))
        return std::nullopt;
    return x < 0 ? NotchSwipeAction::next : NotchSwipeAction::previous;
}

} // namespace NotchSwipe
