#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The transcript card's pill under an error the user can fix in settings.
struct TranscriptErrorPill {
    Q_GADGET
    QML_VALUE_TYPE(transcriptErrorPill)
    /// Empty when there is no pill: no error, or one settings cannot fix.
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    /// "privacy" (the desktop's privacy settings) or "module" (the module's settings).
    Q_PROPERTY(QString action MEMBER action CONSTANT FINAL)

public:
    QString title;
    QString action;

    friend bool operator==(const TranscriptErrorPill &, const TranscriptErrorPill &) = default;
};
