#pragma once

#include "CorvaneFeatures/SmartHome/SmartHomeState.h"
#include "SmartHomeEditorContent.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct TuyaDevice;
struct TuyaSpec;

/// What the smart-home section of the module editor shows for the smart home's state, as the
/// singleton `SmartHomeEditorTexts`.
class SmartHomeEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static SmartHomeEditorContent smartHome(SmartHomeState *state);
    /// A device's caption: "Offline", else its readings, else "On" or "Off", else "Online".
    [[nodiscard]] static QString tuyaCaption(const TuyaDevice &device, const std::optional<TuyaSpec> &spec);
    /// Whether both credentials hold more than spaces and tabs.
    Q_INVOKABLE [[nodiscard]] static bool tuyaReady(const QString &clientID, const QString &secret);
};
