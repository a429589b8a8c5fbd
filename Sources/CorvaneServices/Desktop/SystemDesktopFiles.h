#pragma once

#include "CorvaneServices/Desktop/DesktopFiles.h"

#include <QCoro/QCoroTask>
#include <QtDBus/QDBusConnection>

#include <functional>

/// The freedesktop way: files open through the desktop's handlers (xdg-open) and are shown
/// through the file manager's org.freedesktop.FileManager1 ShowItems call on the session bus.
class SystemDesktopFiles final : public DesktopFiles
{
public:
    /// Hands a local address (a file or a folder) to the desktop; true when it was taken.
    using OpenFunction = std::function<bool(const QUrl &)>;

    /// On the session bus, opening through QDesktopServices.
    SystemDesktopFiles();
    SystemDesktopFiles(QDBusConnection bus, OpenFunction open);

    bool open(const QUrl &file) override;
    void reveal(const QUrl &file) override;

    /// Asks the file manager on `bus` to show `file`; when none answers, opens the file's
    /// folder with `open`. True when the file manager took it.
    static QCoro::Task<bool> showItem(QDBusConnection bus, QUrl file, OpenFunction open);

private:
    QDBusConnection m_bus;
    OpenFunction m_open;
};
