#pragma once

#include <QtCore/QString>

#include <functional>

/// What the application shell asks of the computer-use agent's session: its composer, its
/// cancellation and the callbacks through which it asks for the panels.
class ShellAgent
{
public:
    using Callback = std::function<void()>;

    /// The reason cancel() gives when none is named.
    static QString defaultCancelReason() { return QStringLiteral("Stopped. Completed actions were not undone."); }

    virtual ~ShellAgent() = default;

    [[nodiscard]] virtual bool isEnabled() const = 0;
    [[nodiscard]] virtual bool composerVisible() const = 0;
    /// Shows the composer when the agent is enabled.
    virtual void open() = 0;
    virtual void dismiss() = 0;
    /// Ends a running task with `reason` as its status; otherwise only resets the run.
    virtual void cancel(const QString &reason) = 0;

    virtual void setOnConfigurationChange(Callback callback) = 0;
    virtual void setOnOpen(Callback callback) = 0;
    virtual void setOnClose(Callback callback) = 0;
    virtual void setOnPresentationChange(Callback callback) = 0;

    // The hold-Tab gesture's state, shown by the agent's settings.
    virtual void setShortcutStatus(const QString &status) { Q_UNUSED(status); }
};
