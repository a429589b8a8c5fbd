#pragma once

#include <QCoro/QCoroTask>
#include <QtDBus/QDBusConnection>
#include <QtGui/QColor>

#include <chrono>
#include <optional>

/// The desktop's colour picker: the screenshot portal's PickColor
/// (org.freedesktop.portal.Screenshot), which lets the user click anywhere on screen. Corvane
/// grabs no screen of its own. GUI thread; nothing waits synchronously.
class ColorPickerPortal
{
public:
    ColorPickerPortal() = delete;

    struct Pick {
        /// The portal answered; false where the desktop has no picker (or no portal at all).
        bool available = true;
        /// The colour picked, in sRGB; none when the user cancelled.
        std::optional<QColor> color;
    };

    /// The longest the user may take to pick before the pick counts as cancelled.
    static constexpr std::chrono::minutes answerTimeout{10};

    /// Shows the picker on `bus` (the session bus) and gives what the user picked.
    static QCoro::Task<Pick> pick(QDBusConnection bus);
    /// "Picking a colour needs the desktop's portal, which is not available here."
    [[nodiscard]] static QString unavailableMessage();
    /// The request object the portal answers on for `token`, per the portal's naming rule.
    [[nodiscard]] static QString requestPath(const QDBusConnection &bus, const QString &token);
};
