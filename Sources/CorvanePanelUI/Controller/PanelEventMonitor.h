#pragma once

#include <QtCore/QObject>

#include <functional>

/// Watches the application's own left clicks and Escape presses, as they reach its windows,
/// and reports them. It never consumes an event: the window still gets the click or the key.
/// GUI thread.
class PanelEventMonitor final : public QObject
{
public:
    PanelEventMonitor(std::function<void()> onClick, std::function<void()> onEscape, QObject *parent = nullptr);
    ~PanelEventMonitor() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_onClick;
    std::function<void()> m_onEscape;
};
