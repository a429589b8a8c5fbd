#pragma once

#include "CorvaneServices/Desktop/QuickToggleState.h"

#include <QtCore/QObject>
#include <QtQml/qqml.h>

/// The quick-toggles card's four switches as the QML value type `quickToggleState`. The desktop
/// service's struct has no meta-object of its own, so this one extends it: it holds nothing but
/// the switches, which QML's value-type wrapper hands to these readers.
struct QuickToggleStateValueType {
    Q_GADGET
    QML_FOREIGN(QuickToggleState)
    QML_VALUE_TYPE(quickToggleState)
    QML_EXTENDED(QuickToggleStateValueType)
    Q_PROPERTY(bool darkMode READ darkMode FINAL)
    Q_PROPERTY(bool desktopIconsHidden READ desktopIconsHidden FINAL)
    Q_PROPERTY(bool microphoneMuted READ microphoneMuted FINAL)
    Q_PROPERTY(bool lowPower READ lowPower FINAL)

public:
    QuickToggleState v;

    [[nodiscard]] bool darkMode() const { return v.darkMode; }
    [[nodiscard]] bool desktopIconsHidden() const { return v.desktopIconsHidden; }
    [[nodiscard]] bool microphoneMuted() const { return v.microphoneMuted; }
    [[nodiscard]] bool lowPower() const { return v.lowPower; }
};
