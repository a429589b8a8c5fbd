#pragma once

#include "SettingsChoice.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// Makes the options of a settings choice control where a view lists them itself, as the
/// singleton `SettingsChoices`: Qt 6.4 builds no value type from a script object.
class SettingsChoices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The option `label` that hands back `value`; `enabled` false shows it but refuses a pick.
    Q_INVOKABLE [[nodiscard]] static SettingsChoice choice(const QString &value, const QString &label,
                                                           bool enabled = true);
};
