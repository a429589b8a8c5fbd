#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The transcript card's main button.
struct TranscriptMainButton {
    Q_GADGET
    QML_VALUE_TYPE(transcriptMainButton)
    /// "Stop", "Continue" or "Start".
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// Whether it stops a recording, in the red look.
    Q_PROPERTY(bool stop MEMBER stop CONSTANT FINAL)

public:
    QString title;
    QString symbol;
    bool stop = false;

    friend bool operator==(const TranscriptMainButton &, const TranscriptMainButton &) = default;
};
