#pragma once

#include "AppModelPanelModel.h"
#include "PanelControllerFactory.h"

#include "CorvanePanelUI/Screens/QtPanelScreenSource.h"

#include <QtQml/QQmlComponent>

#include <vector>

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
    /// The files of the panel's first views, read by the engine's loader thread from the
    /// factory's making on, while the rest of the application is made; the panels made from
    /// them later find their types ready instead of waiting for that thread.
    std::vector<std::unique_ptr<QQmlComponent>> m_preloaded;
    AppModelPanelModel m_panelModel;
    QtPanelScreenSource m_screens;
};
