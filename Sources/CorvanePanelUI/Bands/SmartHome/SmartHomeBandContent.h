#pragma once

#include "SmartHomeDeviceTile.h"
#include "SmartHomeSceneButton.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The smart-home band's enumerations, known to QML as `SmartHomeBandContent` beside the value
/// type `smartHomeBandContent`.
class SmartHomeBandContentEnums : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SmartHomeBandContent)
    QML_UNCREATABLE("Only the enumerations of SmartHomeBandContent values.")

public:
    /// What the band shows under its header: nothing without a state, loading rows, the devices or
    /// the set-up prompt.
    enum class Content { NoContent, Loading, Devices, Setup };
    Q_ENUM(Content)
    /// What shows below the strip of devices.
    enum class Below { Hint, Controls, Scenes };
    Q_ENUM(Below)
};

/// What the smart-home band shows for the state and the selected device.
struct SmartHomeBandContent {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeBandContent)
    /// A SmartHomeBandContent.Content; see below.
    Q_PROPERTY(int content READ qmlContent CONSTANT FINAL)
    Q_PROPERTY(bool connected MEMBER connected CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    /// Whether the last refresh failed and the devices shown are older.
    Q_PROPERTY(bool stale MEMBER stale CONSTANT FINAL)
    Q_PROPERTY(QString setupMessage MEMBER setupMessage CONSTANT FINAL)
    Q_PROPERTY(QString setupButton MEMBER setupButton CONSTANT FINAL)
    /// A SmartHomeBandContent.Below; see below.
    Q_PROPERTY(int below READ qmlBelow CONSTANT FINAL)
    Q_PROPERTY(QList<SmartHomeDeviceTile> tiles MEMBER tiles CONSTANT FINAL)
    Q_PROPERTY(QList<SmartHomeSceneButton> scenes MEMBER scenes CONSTANT FINAL)
    /// Whether any scene runs now, which holds the others back.
    Q_PROPERTY(bool sceneRunning MEMBER sceneRunning CONSTANT FINAL)

public:
    using Content = SmartHomeBandContentEnums::Content;
    using Below = SmartHomeBandContentEnums::Below;

    Content content = Content::NoContent;
    bool connected = false;
    bool busy = false;
    bool stale = false;
    QString setupMessage;
    QString setupButton;
    Below below = Below::Hint;
    QList<SmartHomeDeviceTile> tiles;
    QList<SmartHomeSceneButton> scenes;
    bool sceneRunning = false;

    // The enumerations as numbers for QML, compared with `SmartHomeBandContent.Value`: Qt 6.4's compiled
    // bindings read no enumeration-typed property of a value type.
    [[nodiscard]] int qmlContent() const { return int(content); }
    [[nodiscard]] int qmlBelow() const { return int(below); }

    friend bool operator==(const SmartHomeBandContent &, const SmartHomeBandContent &) = default;
};
