#include "NotchPanelControllerFactory.h"

#include "NotchPanelHandle.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneServices/Desktop/PowerProfileMonitor.h"
#include "CorvanePanelUI/Controller/NotchPanelController.h"

NotchPanelControllerFactory::NotchPanelControllerFactory(AbstractAppModel &model, ShellAgent &agent, QQmlEngine &engine)
    : m_model(model), m_engine(engine), m_panelModel(model, agent)
{
}

std::unique_ptr<PanelController> NotchPanelControllerFactory::create(std::optional<int> forcedScreenIndex)
{
    auto controller = std::make_unique<NotchPanelController>(m_panelModel, m_screens, forcedScreenIndex,
                                                             m_model.clock(), nullptr, &m_engine);
    QObject::connect(&m_panelModel.powerProfiles(), &PowerProfileMonitor::lowPowerChanged, controller.get(),
                     &NotchPanelController::motionEnvironmentChanged);
    return std::make_unique<NotchPanelHandle>(std::move(controller));
}
