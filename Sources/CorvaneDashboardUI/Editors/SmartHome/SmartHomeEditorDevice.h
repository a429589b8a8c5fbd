#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One device of the smart-home section, with its switch that pins it to the notch.
struct SmartHomeEditorDevice {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeEditorDevice)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// "Offline", its readings, "On"/"Off" or "Online".
    Q_PROPERTY(QString caption MEMBER caption CONSTANT FINAL)
    Q_PROPERTY(bool pinned MEMBER pinned CONSTANT FINAL)

public:
    QString id;
    QString name;
    QString symbol;
    QString caption;
    bool pinned = false;

    friend bool operator==(const SmartHomeEditorDevice &, const SmartHomeEditorDevice &) = default;
};

struct SmartHomeEditorDeviceSequence {
    Q_GADGET
    QML_FOREIGN(QList<SmartHomeEditorDevice>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(SmartHomeEditorDevice)
};
