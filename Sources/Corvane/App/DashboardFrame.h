#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <optional>

/// Where the Dashboard window opens: the frame saved under "CorvaneDashboard" when it still
/// fits on one of the screens, else the default size centred on the first screen; maximised
/// again when it was saved maximised.
namespace DashboardFrame {

inline constexpr QSize defaultSize{1080, 720};
inline constexpr QSize minimumSize{820, 560};

/// "x y width height", as saved, followed by " maximized" for a maximised window; the frame is
/// then the one it had before it was maximised, which un-maximising gives back.
[[nodiscard]] QString encode(const QRect &frame, bool maximized = false);
[[nodiscard]] std::optional<QRect> decode(const QString &text);
/// Whether `text` was saved for a maximised window.
[[nodiscard]] bool decodeMaximized(const QString &text);

/// `screens` are the screens' available areas, the first being the primary one.
[[nodiscard]] QRect initialFrame(const std::optional<QRect> &saved, const QList<QRect> &screens);

/// `frame`, the window with its title bar and borders, moved (and made smaller only when it
/// is larger than `area`) so that it lies within `area`.
[[nodiscard]] QRect keptWithin(const QRect &frame, const QRect &area);

} // namespace DashboardFrame
