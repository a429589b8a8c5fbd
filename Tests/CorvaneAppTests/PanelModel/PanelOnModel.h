#pragma once

#include "Corvane/App/AppModelPanelModel.h"
#include "Corvane/App/AppModelShell.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvanePanelUI/Controller/NotchPanelController.h"
#include "CorvanePanelUI/Screens/PanelScreenSource.h"
#include "CorvanePanelUI/State/NotchPanelState.h"
#include "CorvanePanelUI/Windows/PanelWindowSystem.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

/// One 1512 × 982 screen without a camera housing, the pointer where the test puts it (the
/// panel's coordinates, y up).
class LaptopScreenForModel final : public PanelScreenSource
{
public:
    [[nodiscard]] QList<PanelScreen> screens() const override
    {
        PanelScreen screen;
        screen.frame = QRectF(0, 0, 1512, 982);
        screen.visibleFrame = QRectF(0, 0, 1512, 958);
        return {screen};
    }
    [[nodiscard]] std::optional<int> mainScreenIndex() const override { return 0; }
    [[nodiscard]] QPointF pointerLocation() const override { return pointer; }
    [[nodiscard]] qreal primaryBottom() const override { return 982; }

    /// Far from the panel unless a test moves it.
    QPointF pointer{100, 100};
};

/// The panel as the application makes it: a model on fakes (its settings in memory, or in the
/// file given), the application's shell and panel adapter over it, and one controller on the
/// adapter. The application's own layout callback is stood in for by a counter.
struct PanelOnModel {
    /// `configure` prepares the factory (its services) before the model is made.
    explicit PanelOnModel(const QString &settingsFile = {},
                          std::unique_ptr<PanelWindowSystem> windows = std::make_unique<PlainPanelWindowSystem>(true),
                          const std::function<void(FakeAppModelFactory &)> &configure = {})
        : factory(new FakeAppModelFactory(settingsFile.isEmpty() ? nullptr
                                                                 : std::make_unique<SettingsStore>(settingsFile)))
        , ownedModel((configure ? configure(*factory) : void(),
                      AbstractAppModel::create(std::unique_ptr<FakeAppModelFactory>(factory))))
        , model(*ownedModel)
        , shell(model)
        , adapter(model, shell)
        , controller(adapter, screens, std::nullopt, factory->manualClock, std::move(windows), &engine)
    {
        QObject::connect(&model, &AbstractAppModel::layoutChanged, [this] { ++layoutChanges; });
    }

    [[nodiscard]] bool expanded() const { return controller.panelState().isExpanded(); }

    /// Expands the panel with the pointer resting on it, as a hover leaves it; true once its
    /// window is on screen.
    [[nodiscard]] bool expandUnderPointer()
    {
        screens.pointer = QPointF(756, 950);
        controller.setExpanded(true);
        return QTest::qWaitForWindowExposed(&controller.panel());
    }

    /// The text of the item named `name` in the panel's view, or empty text when there is none.
    [[nodiscard]] QString textOf(const QString &name);

    FakeAppModelFactory *factory;
    std::unique_ptr<AbstractAppModel> ownedModel;
    AbstractAppModel &model;
    AppModelShell shell;
    AppModelPanelModel adapter;
    LaptopScreenForModel screens;
    QQmlEngine engine;
    NotchPanelController controller;
    int layoutChanges = 0;
};

/// The item named `name` in `root`'s visual tree: a repeater's delegates have no object
/// parent, so findChild() misses them.
inline QQuickItem *findItemNamed(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItemNamed(child, name))
            return found;
    }
    return nullptr;
}

/// The search palette's controller among `root`'s objects; none while the palette is closed.
inline QObject *paletteController(QQuickItem *root)
{
    const QList<QObject *> objects = root->findChildren<QObject *>();
    for (QObject *object : objects) {
        if (object->inherits("SearchPaletteController"))
            return object;
    }
    return nullptr;
}

inline QString PanelOnModel::textOf(const QString &name)
{
    const QQuickItem *item = findItemNamed(controller.rootView(), name);
    return item ? item->property("text").toString() : QString();
}

/// A change a test row makes to the model, and a step it takes on the panel.
using ModelChange = std::function<void(AbstractAppModel &)>;
using PanelStep = std::function<void(PanelOnModel &)>;

} // namespace

Q_DECLARE_METATYPE(ModelChange)
Q_DECLARE_METATYPE(PanelStep)
