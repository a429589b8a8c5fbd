#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// Whether what a welcome row stands for is there.
class OnboardingStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration only.")

public:
    enum Status {
        /// A green mark with the row's status text: "On", the place name or the tray's protocol.
        Ready,
        /// A button titled with the status text, which switches the current location on.
        Enable,
        /// The status text in orange, and the fix under the detail.
        Missing,
    };
    Q_ENUM(Status)
};
