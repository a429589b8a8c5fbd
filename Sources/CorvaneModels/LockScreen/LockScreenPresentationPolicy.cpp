#include "LockScreenPresentationPolicy.h"

namespace LockScreenPresentationPolicy {

std::optional<bool> isLocked(const std::optional<QVariantMap> &session)
{
    if (!session)
        return std::nullopt;
    const QVariant value = session->value(QLatin1StringView(screenIsLockedKey));
    // Only a real Boolean counts; a number or text under the key is not read as one.
    if (value.typeId() != QMetaType::Bool)
        return false;
    return value.toBool();
}

bool shouldDelegate(bool isLocked, bool enabled)
{
    return isLocked && enabled;
}

bool allowsExpansion(bool isLocked, bool delegated)
{
    return !(isLocked && !delegated);
}

bool expandsOnHover(bool isLocked)
{
    return !isLocked;
}

} // namespace LockScreenPresentationPolicy
