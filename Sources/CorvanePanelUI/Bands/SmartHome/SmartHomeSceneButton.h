#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One scene of the smart-home band, run by its button.
struct SmartHomeSceneButton {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeSceneButton)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    /// Whether this scene is the one running now.
    Q_PROPERTY(bool running MEMBER running CONSTANT FINAL)
    /// The button's accessible name.
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)

public:
    QString id;
    QString name;
    bool running = false;
    QString label;

    friend bool operator==(const SmartHomeSceneButton &, const SmartHomeSceneButton &) = default;
};
