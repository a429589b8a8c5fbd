#pragma once

#include "CorvaneCore/State/Features/SmartHomeBandState.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the smart-home band and its device controls show for the model's smart-home state,
/// as the singleton `SmartHomeBandLogic`: the band's content, its tiles and scenes, and the
/// controls of the selected device, all as plain maps.
class SmartHomeBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// { content: "devices" | "loading" | "setup", connected, busy, stale, setupMessage,
    ///   setupButton, below: "controls" | "scenes" | "hint", tiles: [{ id, name, symbol, on,
    ///   online, power, pending, status, powerLabel }], scenes: [{ id, name, running }],
    ///   sceneRunning } with the device `selectedID` selected (empty for none).
    Q_INVOKABLE [[nodiscard]] static QVariantMap content(SmartHomeBandState *state, const QString &selectedID);
    /// The controls of device `deviceID`: { found, online, content: "loading" | "controls" |
    ///   "onOff" | "readings", text, controls: [{ kind: "level" | "choice" | "color" |
    ///   "toggle", code, label, symbol, … }] }. A level carries value, min, max, step and
    ///   display; a choice value, menu and options [{ option, title, selected }]; a colour
    ///   swatches [{ hue, selected, label }]; a toggle on.
    Q_INVOKABLE [[nodiscard]] static QVariantMap controls(SmartHomeBandState *state, const QString &deviceID);
    /// A level's text for the raw value `value`, cut toward zero, as the slider moves.
    Q_INVOKABLE [[nodiscard]] static QString levelText(SmartHomeBandState *state, const QString &deviceID,
                                                       const QString &code, double value);
};
