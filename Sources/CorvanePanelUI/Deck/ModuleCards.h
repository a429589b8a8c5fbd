#pragma once

#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneModels/Modules/Module.h"
#include "CorvaneFeatures/AirDrop/AirDropFeature.h"
#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "CorvaneFeatures/NewsFeed/NewsFeedFeature.h"
#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QVariantMap>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

/// The module card table for QML, as the singleton `ModuleCards`: for a module,
/// how its cell is presented, which card view fills it, its accent and its card action.
/// A card view is found by its name in Corvane.PanelUI; a name not there, or a view that does
/// not build, has none, and the cell shows `CardFallback` instead.
class ModuleCards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ModuleCards(QObject *parent = nullptr);

    /// "chrome", "tap", "button", "face", "bare" or "empty"; "empty" for a number that is no module.
    Q_INVOKABLE [[nodiscard]] static QString way(Module::ID module);
    /// The card view's component name ("CalendarCard"); empty for a face or an empty cell.
    Q_INVOKABLE [[nodiscard]] static QString componentName(Module::ID module);
    /// The provider argument of a delivery card; empty otherwise.
    Q_INVOKABLE [[nodiscard]] static QString provider(Module::ID module);
    Q_INVOKABLE [[nodiscard]] static QColor accent(Module::ID module, bool dark);
    /// The model method the card action calls; empty when the card has no action.
    Q_INVOKABLE [[nodiscard]] static QString actionMethod(Module::ID module);
    /// The raw value of the Dashboard page the action opens; empty when it opens none.
    Q_INVOKABLE [[nodiscard]] static QString actionSection(Module::ID module);
    /// Runs the module's card action through `deck`, or the feature of the feed, voice memo,
    /// AirDrop and keyboard lock cards; false when the module has none, or its feature is not given.
    Q_INVOKABLE static bool runAction(Module::ID module, DeckLayoutFeature *deck, NewsFeedFeature *newsFeed,
                                      VoiceMemoFeature *voiceMemo, AirDropFeature *airDrop,
                                      KeyboardLockFeature *keyboardLock);
    Q_INVOKABLE [[nodiscard]] static QString symbol(Module::ID module);
    /// The title as the catalogue writes it, not translated.
    Q_INVOKABLE [[nodiscard]] static QString title(Module::ID module);
    Q_INVOKABLE [[nodiscard]] static QString upperTitle(Module::ID module);
    Q_INVOKABLE [[nodiscard]] static bool isBand(Module::ID module);

    /// The initial properties of the module's card view: each feature state its row names,
    /// taken from `features` (the model's FeatureRegistry) under its own name; null when one is
    /// missing, as the view cannot be made without it. A map, as the loader's setSource takes
    /// it: each card has required properties of its own.
    Q_INVOKABLE [[nodiscard]] static QVariant initialProperties(Module::ID module, QObject *features);

    /// The component of the card view named `name` in Corvane.PanelUI, made once per name;
    /// null when the module has no such type.
    Q_INVOKABLE [[nodiscard]] QQmlComponent *cardComponent(const QString &name);

private:
    QHash<QString, QQmlComponent *> m_components;
};
