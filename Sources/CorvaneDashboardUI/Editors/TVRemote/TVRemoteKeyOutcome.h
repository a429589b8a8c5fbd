#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// Where the last save of the television's key stands.
class TVRemoteKeyOutcome : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration only.")

public:
    enum Outcome {
        /// No save yet.
        None,
        Saving,
        Saved,
        /// The keyring refused it.
        Failed,
    };
    Q_ENUM(Outcome)
};
