#pragma once

#include "SmartHomeDeviceTile.h"
#include "SmartHomeSceneButton.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the smart-home band shows for the state and the selected device.
struct SmartHomeBandContent {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeBandContent)
    /// "devices", "loading" or "setup"; empty without a state.
    Q_PROPERTY(QString content MEMBER content CONSTANT FINAL)
    Q_PROPERTY(bool connected MEMBER connected CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    /// Whether the last refresh failed and the devices shown are older.
    Q_PROPERTY(bool stale MEMBER stale CONSTANT FINAL)
    Q_PROPERTY(QString setupMessage MEMBER setupMessage CONSTANT FINAL)
    Q_PROPERTY(QString setupButton MEMBER setupButton CONSTANT FINAL)
    /// What shows below the strip: "controls", "scenes" or "hint".
    Q_PROPERTY(QString below MEMBER below CONSTANT FINAL)
    Q_PROPERTY(QList<SmartHomeDeviceTile> tiles MEMBER tiles CONSTANT FINAL)
    Q_PROPERTY(QList<SmartHomeSceneButton> scenes MEMBER scenes CONSTANT FINAL)
    /// Whether any scene runs now, which holds the others back.
    Q_PROPERTY(bool sceneRunning MEMBER sceneRunning CONSTANT FINAL)

public:
    QString content;
    bool connected = false;
    bool busy = false;
    bool stale = false;
    QString setupMessage;
    QString setupButton;
    QString below;
    QList<SmartHomeDeviceTile> tiles;
    QList<SmartHomeSceneButton> scenes;
    bool sceneRunning = false;

    friend bool operator==(const SmartHomeBandContent &, const SmartHomeBandContent &) = default;
};
