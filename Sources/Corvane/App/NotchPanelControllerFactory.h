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

    /// The files of a panel's first views, asked of `engine` asynchronously: its loader thread
    /// reads them (their modules' types, their compiled code) while the caller goes on, and the
    /// panels made later find them ready instead of waiting for that thread. Kept until then.
    [[nodiscard]] static std::vector<std::unique_ptr<QQmlComponent>> askForFirstViews(QQmlEngine &engine);

private:
    AbstractAppModel &m_model;
    QQmlEngine &m_engine;
    AppModelPanelModel m_panelModel;
    QtPanelScreenSource m_screens;
};
