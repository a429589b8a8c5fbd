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
    /// It opens the desktop's privacy settings; the module's settings otherwise.
    Q_PROPERTY(bool privacy MEMBER privacy CONSTANT FINAL)

public:
    QString title;
    bool privacy = false;

    friend bool operator==(const TranscriptErrorPill &, const TranscriptErrorPill &) = default;
};
