#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>

/// Sending files to nearby devices through AirDrop, which does not exist here: nothing is
/// ever sent, and no caller may report items as sent.
class AirDropService
{
public:
    /// Always false.
    [[nodiscard]] static bool isAvailable();
    /// Sends nothing and returns false; `onFinish` is never called.
    static bool send(const QList<QUrl> &files, const std::function<void()> &onFinish = {});
    /// "AirDrop is not available on this system".
    [[nodiscard]] static QString unavailableMessage();
};
