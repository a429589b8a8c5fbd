#include "NotchPanelHandle.h"

#include "CorvaneCore/State/AppModel.h"
#include "CorvanePanelUI/Controller/NotchPanelController.h"
#include "CorvanePanelUI/State/NotchPanelState.h"

#include <QtQuick/QQuickWindow>

NotchPanelHandle::NotchPanelHandle(std::unique_ptr<NotchPanelController> controller, AppModel &model)
    : m_controller(std::move(controller)), m_model(model)
{
}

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
    if (m_controller->panelState().beginWelcome())
        m_controller->requestLayout(true);
}

void NotchPanelHandle::applyExpandCommand(std::optional<bool> expand)
{
    m_model.setIsExpanded(expand.value_or(!m_model.isExpanded()));
    m_controller->requestLayout(true);
}

bool NotchPanelHandle::containsPointerDisplay() const
{
    return m_controller->containsPointerDisplay();
}

QSet<qint64> NotchPanelHandle::ownedWindowNumbers() const
{
    const QList<qint64> numbers = m_controller->ownedWindowNumbers();
    return {numbers.cbegin(), numbers.cend()};
}

bool NotchPanelHandle::overlaps(const QRect &frame) const
{
    for (const QQuickWindow *window : {&m_controller->panel(), &m_controller->glowPanel(),
                                       &m_controller->leftShoulderPanel(), &m_controller->rightShoulderPanel()}) {
        if (window->isVisible() && window->geometry().intersects(frame))
            return true;
    }
    return false;
}
