#pragma once

#include <QtCore/QVariantMap>

#include <optional>

/// Rules for the panel while the screen is locked: whether it is locked, whether the panel
/// hands its content to the lock-screen presentation, and when it may expand.
namespace LockScreenPresentationPolicy {

/// The session entry that says whether the screen is locked; the session watcher fills it.
inline constexpr const char *screenIsLockedKey = "CGSSessionScreenIsLocked";

/// None when the session cannot be read (no dictionary); otherwise the Boolean under
/// screenIsLockedKey, and false when it is missing or not a Boolean.
[[nodiscard]] std::optional<bool> isLocked(const std::optional<QVariantMap> &session);
/// Hand over to the lock-screen presentation: locked and enabled.
[[nodiscard]] bool shouldDelegate(bool isLocked, bool enabled);
/// Only a locked panel that has not handed over refuses to expand.
[[nodiscard]] bool allowsExpansion(bool isLocked, bool delegated);
[[nodiscard]] bool expandsOnHover(bool isLocked);

} // namespace LockScreenPresentationPolicy
