#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

/// One saved voice memo.
struct AudioRecording {
    Q_GADGET
    QML_VALUE_TYPE(audioRecording)
    Q_PROPERTY(QString id READ id CONSTANT FINAL)
    Q_PROPERTY(QUrl url MEMBER url CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QDateTime date MEMBER date CONSTANT FINAL)
    Q_PROPERTY(double duration MEMBER duration CONSTANT FINAL)
    Q_PROPERTY(QString durationText READ durationText CONSTANT FINAL)

public:
    QUrl url; ///< the memo's file
    QString name; ///< the file name without its extension
    /// The file's creation date; its modification date, or the moment of listing, when the
    /// file system gives none.
    QDateTime date;
    double duration = 0; ///< seconds; 0 when it cannot be read

    /// The file's address as text.
    [[nodiscard]] QString id() const { return url.toString(QUrl::FullyEncoded); }
    /// The duration as "m:ss" (minutes not wrapped: 3,725 s is "62:05").
    [[nodiscard]] QString durationText() const { return durationText(duration); }

    /// `seconds` rounded to the nearest whole second (halves away from zero, below zero as
    /// 0) as "m:ss".
    [[nodiscard]] static QString durationText(double seconds);

    friend bool operator==(const AudioRecording &, const AudioRecording &) = default;
};
