#include "NotchMotionPolicy.h"

#include <algorithm>

namespace NotchMotionPolicy {

bool conservesEnergy(bool lowPower, ThermalState thermal)
{
    return lowPower || thermal == ThermalState::serious || thermal == ThermalState::critical;
}

QRectF stageFrame(const QRectF &current, const QRectF &target)
{
    const QRectF from = current.normalized();
    const QRectF to = target.normalized();
    const qreal width = std::max(from.width(), to.width());
    const qreal height = std::max(from.height(), to.height());
    // y grows upwards: the target's top edge is its maximum y.
    const qreal top = to.y() + to.height();
    return QRectF(to.center().x() - width / 2, top - height, width, height);
}

} // namespace NotchMotionPolicy
