#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// What a row of the lock-screen settings block is.
class LockScreenSettingsKind : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration only.")

public:
    enum Kind {
        /// What Linux allows.
        Platform,
        /// A label over switches.
        Group,
        Switch,
        Note,
    };
    Q_ENUM(Kind)
};
