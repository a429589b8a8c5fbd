#pragma once

#include "CorvaneModels/Modules/Module.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// A module's raw value for QML, as the singleton `ModuleNames`: the text an item of a module
/// is named by for tests and tools (`objectName: "cell_" + ModuleNames.raw(module)`) and the
/// key of the deck's frame registry. Views branch on Module.ID, never on this text.
class ModuleNames : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Empty for None and for a number that is no module.
    Q_INVOKABLE [[nodiscard]] static QString raw(Module::ID module);
    /// The module an outside text names (a test's table, a stored value), exactly as stored;
    /// None for any other text.
    Q_INVOKABLE [[nodiscard]] static Module::ID module(const QString &raw);
};
