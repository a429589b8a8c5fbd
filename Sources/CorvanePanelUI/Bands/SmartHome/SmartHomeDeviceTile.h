#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One device of the smart-home band's strip.
struct SmartHomeDeviceTile {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeDeviceTile)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(bool on MEMBER on CONSTANT FINAL)
    Q_PROPERTY(bool online MEMBER online CONSTANT FINAL)
    /// Whether its controls are open below the strip.
    Q_PROPERTY(bool selected MEMBER selected CONSTANT FINAL)
    /// Whether it has a power button: it can be switched and is online.
    Q_PROPERTY(bool power MEMBER power CONSTANT FINAL)
    /// Whether a switch sent to it has not been answered yet.
    Q_PROPERTY(bool pending MEMBER pending CONSTANT FINAL)
    /// "Offline", a reading, "On" or "Off", or empty.
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    /// The power button's accessible name.
    Q_PROPERTY(QString powerLabel MEMBER powerLabel CONSTANT FINAL)

public:
    QString id;
    QString name;
    QString symbol;
    bool on = false;
    bool online = false;
    bool selected = false;
    bool power = false;
    bool pending = false;
    QString status;
    QString powerLabel;

    friend bool operator==(const SmartHomeDeviceTile &, const SmartHomeDeviceTile &) = default;
};
