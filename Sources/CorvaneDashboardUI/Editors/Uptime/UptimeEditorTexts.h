#pragma once

#include "CorvaneFeatures/Uptime/UptimeFeatureState.h"
#include "UptimeEditorContent.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// What the uptime section of the module editor shows for the uptime feature's state, as the
/// singleton `UptimeEditorTexts`.
class UptimeEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// One row per watched site with its last state, and whether "Check now" may run.
    Q_INVOKABLE [[nodiscard]] static UptimeEditorContent uptime(UptimeFeatureState *state);
    /// Whether the feature takes `typed` as a site address (its own rule).
    Q_INVOKABLE [[nodiscard]] static bool uptimeAccepts(const QString &typed);
};
