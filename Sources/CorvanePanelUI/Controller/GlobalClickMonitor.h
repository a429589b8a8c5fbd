#pragma once

#include <QtCore/QObject>

#include <memory>

/// Reports left clicks anywhere on the desktop, also in other applications' windows. The X11
/// one listens to raw button presses on its own connection; elsewhere, and in tests, one that
/// only reports what it is told. GUI thread.
class GlobalClickMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~GlobalClickMonitor() override;

    /// The X11 monitor when the application runs on X11 and the server has XInput 2, else an
    /// inert one.
    [[nodiscard]] static std::unique_ptr<GlobalClickMonitor> forPlatform();

signals:
    void leftClicked();
};
