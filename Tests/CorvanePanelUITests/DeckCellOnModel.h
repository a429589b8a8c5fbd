#pragma once

// A deck cell as the panel makes it, on a real model: the tests of the cards check that the
// cell finds the card view by its row of the card table and hands it the model's own states.
#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneModels/Modules/ModuleNames.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include <memory>

namespace DeckCellOnModel {

/// A 238 × 113 `ModuleCard` for the module of raw value `module`, or null with the component's
/// errors logged.
inline std::unique_ptr<QQuickItem> makeCell(QQmlEngine &engine, AbstractAppModel &model, const QString &module)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Corvane.PanelUI\nModuleCard { width: 238; height: 113 }\n", QUrl());
    if (!component.isReady()) {
        qWarning() << component.errorString();
        return {};
    }
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        {{QStringLiteral("module"), static_cast<int>(ModuleNames::module(module))},
         {QStringLiteral("features"), QVariant::fromValue(static_cast<QObject *>(model.features()))}}));
    auto *item = qobject_cast<QQuickItem *>(made.get());
    if (!item)
        return {};
    made.release();
    return std::unique_ptr<QQuickItem>(item);
}

/// The panel's band row for `module`, `width` wide, on the model, or null with the component's
/// errors logged. The row's `view` is the band it made.
inline std::unique_ptr<QQuickItem> makeBandRow(QQmlEngine &engine, AbstractAppModel &model, const QString &module,
                                               int width = 560)
{
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport Corvane.PanelUI\nBandView { width: %1 }\n")
                          .arg(width)
                          .toUtf8(),
                      QUrl());
    if (!component.isReady()) {
        qWarning() << component.errorString();
        return {};
    }
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        {{QStringLiteral("module"), static_cast<int>(ModuleNames::module(module))},
         {QStringLiteral("features"), QVariant::fromValue(static_cast<QObject *>(model.features()))}}));
    auto *item = qobject_cast<QQuickItem *>(made.get());
    if (!item)
        return {};
    made.release();
    return std::unique_ptr<QQuickItem>(item);
}

/// The text of the child named `name`, or "<missing>".
/// The item named `name` in the visual tree under `root`: views' delegates belong to their
/// list, not to the item that shows them, so findChild() does not see them.
inline QQuickItem *visualChild(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = visualChild(child, name))
            return found;
    }
    return nullptr;
}

inline QString childText(QQuickItem *root, const QString &name)
{
    QObject *child = root->findChild<QObject *>(name);
    if (!child)
        child = visualChild(root, name);
    return child ? child->property("text").toString() : QStringLiteral("<missing>");
}

inline QString childText(QQuickItem *root, const char *name)
{
    return childText(root, QString::fromLatin1(name));
}

} // namespace DeckCellOnModel
