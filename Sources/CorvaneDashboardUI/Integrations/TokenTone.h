#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The colour of a credential's state word.
class TokenTone : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration only.")

public:
    enum Tone {
        Positive,
        Warning,
        Secondary,
    };
    Q_ENUM(Tone)
};
