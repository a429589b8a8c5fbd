#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One option of a smart-home choice control.
struct SmartHomeControlOption {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeControlOption)
    /// The raw option the device takes.
    Q_PROPERTY(QString option MEMBER option CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT FINAL)

public:
    QString option;
    QString title;
    bool selected = false;

    friend bool operator==(const SmartHomeControlOption &, const SmartHomeControlOption &) = default;
};
