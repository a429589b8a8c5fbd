#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The colour of the television section's connection line.
class TVRemoteStatusTone : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration only.")

public:
    enum Tone {
        /// No line: busy, or before the first check.
        Quiet,
        /// Connected.
        Good,
        /// The last check failed.
        Warning,
    };
    Q_ENUM(Tone)
};
