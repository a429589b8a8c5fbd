#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <optional>

/// Where the Dashboard window opens: the frame saved under "CorvaneDashboard" when it still
/// fits on one of the screens, else the default size centred on the first screen.
namespace DashboardFrame {

inline constexpr QSize defaultSize{1080, 720};
inline constexpr QSize minimumSize{820, 560};

/// "x y width height", as saved.
[[nodiscard]] QString encode(const QRect &frame);
[[nodiscard]] std::optional<QRect> decode(const QString &text);

/// `screens` are the screens' available areas, the first being the primary one.
[[nodiscard]] QRect initialFrame(const std::optional<QRect> &saved, const QList<QRect> &screens);

} // namespace DashboardFrame
