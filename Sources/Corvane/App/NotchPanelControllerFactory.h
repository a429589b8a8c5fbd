#pragma once

#include "AppModelPanelModel.h"
#include "PanelControllerFactory.h"

#include "CorvanePanelUI/Screens/QtPanelScreenSource.h"

class AbstractAppModel;
class QQmlEngine;
class ShellAgent;

/// Makes the application's notch panels: one controller per panel over the central model and
/// Qt's screens, its views in the application's QML engine.
class NotchPanelControllerFactory final : public PanelControllerFactory
{
public:
    NotchPanelControllerFactory(AbstractAppModel &model, ShellAgent &agent, QQmlEngine &engine);

    [[nodiscard]] std::unique_ptr<PanelController> create(std::optional<int> forcedScreenIndex) override;

private:
    AbstractAppModel &m_model;
    QQmlEngine &m_engine;
    AppModelPanelModel m_panelModel;
    QtPanelScreenSource m_screens;
};
