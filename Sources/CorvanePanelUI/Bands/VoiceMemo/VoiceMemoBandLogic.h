#pragma once

#include "VoiceMemoRecordChip.h"

#include "CorvaneModels/Media/AudioRecording.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the voice memo band shows, as the singleton `VoiceMemoBandLogic`: the memos it lists,
/// which one plays, and the texts of its chips and row buttons.
class VoiceMemoBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// How many of the newest memos the band lists.
    static constexpr qsizetype shownCount = 3;

    /// The newest memos, at most shownCount, in the model's order (VoiceMemoBandModel for views).
    [[nodiscard]] static QList<AudioRecording> shown(const QList<AudioRecording> &recordings);
    /// Whether the memo at `url` is the one playing (`playing`: an empty address for none).
    Q_INVOKABLE [[nodiscard]] static bool isPlaying(const QUrl &playing, const QUrl &url);
    /// The record chip for idle or recording.
    Q_INVOKABLE [[nodiscard]] static VoiceMemoRecordChip recordChip(bool recording);
    Q_INVOKABLE [[nodiscard]] static QString playName(bool playing);
    Q_INVOKABLE [[nodiscard]] static QString revealName(const QString &memo);
    Q_INVOKABLE [[nodiscard]] static QString trashName(const QString &memo);
};
