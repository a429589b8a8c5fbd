#pragma once

#include "CorvaneDashboardUI/Editors/BusinessEditorConnection.h"
#include "SmartHomeEditorDevice.h"
#include "SmartHomeEditorScene.h"

#include <QtCore/QStringList>

/// The smart-home section: the connection, the data centre picker, the devices and the scenes.
struct SmartHomeEditorContent {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeEditorContent)
    Q_PROPERTY(BusinessEditorConnection connection MEMBER connection CONSTANT FINAL)
    /// The chosen data centre's raw value, and every data centre's value and title in order.
    Q_PROPERTY(QString region MEMBER region CONSTANT FINAL)
    Q_PROPERTY(QList<QString> regionValues MEMBER regionValues CONSTANT FINAL)
    Q_PROPERTY(QList<QString> regionTitles MEMBER regionTitles CONSTANT FINAL)
    /// "Devices (the notch shows 2)".
    Q_PROPERTY(QString devicesHeadline MEMBER devicesHeadline CONSTANT FINAL)
    Q_PROPERTY(QList<SmartHomeEditorDevice> devices MEMBER devices CONSTANT FINAL)
    /// Empty until the scenes are loaded.
    Q_PROPERTY(QList<SmartHomeEditorScene> scenes MEMBER scenes CONSTANT FINAL)
    /// A scene runs: every run button waits.
    Q_PROPERTY(bool sceneRunning MEMBER sceneRunning CONSTANT FINAL)

public:
    BusinessEditorConnection connection;
    QString region;
    QStringList regionValues;
    QStringList regionTitles;
    QString devicesHeadline;
    QList<SmartHomeEditorDevice> devices;
    QList<SmartHomeEditorScene> scenes;
    bool sceneRunning = false;

    friend bool operator==(const SmartHomeEditorContent &, const SmartHomeEditorContent &) = default;
};
