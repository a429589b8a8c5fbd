/*
 * Passes the shell's calls for one panel on to the controller that the handle owns. All but two go
 * through unchanged: one turns a list into a set, the other works out its answer from the panel's
 * four windows.
 */
#include "NotchPanelHandle.h"

#include "CorvanePanelUI/Controller/NotchPanelController.h"

#include <QtQuick/QQuickWindow>

NotchPanelHandle::NotchPanelHandle(std::unique_ptr<NotchPanelController> controller)
    : m_controller(std::move(controller))
{
}

// Defined here because the unique_ptr needs the complete controller type to delete it.
NotchPanelHandle::~NotchPanelHandle() = default;

void NotchPanelHandle::closePanel()
{
    m_controller->closePanel();
}

void NotchPanelHandle::refreshLayout(bool animated)
{
    m_controller->refreshLayout(animated);
}

void NotchPanelHandle::setPanelsHidden(bool hidden)
{
    m_controller->setPanelsHidden(hidden);
}

void NotchPanelHandle::presentWelcome()
{
    m_controller->presentWelcome();
}

void NotchPanelHandle::presentSearch()
{
    m_controller->presentSearch();
}

void NotchPanelHandle::dismissSearch()
{
    m_controller->dismissSearch();
}

void NotchPanelHandle::presentAgent()
{
    m_controller->presentAgent();
}

void NotchPanelHandle::dismissAgent()
{
    m_controller->dismissAgent();
}

void NotchPanelHandle::applyExpandCommand(std::optional<bool> expand)
{
    m_controller->applyExpandCommand(expand);
}

bool NotchPanelHandle::containsPointerDisplay() const
{
    return m_controller->containsPointerDisplay();
}

QSet<qint64> NotchPanelHandle::ownedWindowNumbers() const
{
    const QList<qint64> numbers = m_controller->ownedWindowNumbers();
    // Both iterators come from the one local list; a number listed twice appears once in the set.
    return {numbers.cbegin(), numbers.cend()};
}

bool NotchPanelHandle::overlaps(const QRect &frame) const
{
    for (const QQuickWindow *window : {&m_controller->panel(), &m_controller->glowPanel(),
                                       &m_controller->leftShoulderPanel(), &m_controller->rightShoulderPanel()}) {
        // Hidden windows do not count. Touching edges do not either: a window covering x 0 to 99
        // misses a frame that starts at 100.
        if (window->isVisible() && window->geometry().intersects(frame))
            return true;
    }
    return false;
}

void NotchPanelHandle::observeSession(PanelSessionMonitor *monitor)
{
    m_controller->observeSession(monitor);
}
