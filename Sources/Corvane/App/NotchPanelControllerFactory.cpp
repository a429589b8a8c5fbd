/*
 * Builds notch panels for the application shell. The controllers made by one factory share its
 * panel model and screen source, and each is handed out inside a NotchPanelHandle. Loading the
 * first views needs only the engine, so it can begin before a factory exists.
 */
#include "NotchPanelControllerFactory.h"

#include "NotchPanelHandle.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneServices/Desktop/PowerProfileMonitor.h"
#include "CorvanePanelUI/Controller/NotchPanelController.h"

std::vector<std::unique_ptr<QQmlComponent>> NotchPanelControllerFactory::askForFirstViews(QQmlEngine &engine)
{
    // In the order a panel makes them: its glow, its shoulders, then its root view.
    std::vector<std::unique_ptr<QQmlComponent>> components;
    // The paths have to match the module's resources: a wrong one yields a component in its error
    // state, not a null pointer.
    for (const char *file : {"Decorations/NotchGlowDrawing.qml", "Decorations/NotchShoulderDrawing.qml",
                             "Root/NotchRootView.qml"})
        components.push_back(std::make_unique<QQmlComponent>(
            &engine, QUrl(QLatin1StringView("qrc:/qt-project.org/imports/Corvane/PanelUI/") + QLatin1StringView(file)),
            QQmlComponent::Asynchronous));
    return components;
}

NotchPanelControllerFactory::NotchPanelControllerFactory(AbstractAppModel &model, ShellAgent &agent, QQmlEngine &engine)
    : m_model(model), m_engine(engine), m_panelModel(model, agent)
{
}

std::unique_ptr<PanelController> NotchPanelControllerFactory::create(std::optional<int> forcedScreenIndex)
{
    auto controller = std::make_unique<NotchPanelController>(m_panelModel, m_screens, forcedScreenIndex,
                                                             m_model.clock(), nullptr, &m_engine);
    // The controller is the receiver, so the connection ends with it. It is made before the move
    // below, which leaves `controller` null.
    QObject::connect(&m_panelModel.powerProfiles(), &PowerProfileMonitor::lowPowerChanged, controller.get(),
                     &NotchPanelController::motionEnvironmentChanged);
    return std::make_unique<NotchPanelHandle>(std::move(controller));
}
