#pragma once

#include "CorvaneModels/Media/AudioRecording.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The memos the voice memo band lists: the newest few of the feature's recordings. An element
/// rather than a call, so the band binds a typed list instead of passing one through a call.
class NewestVoiceMemos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Every memo found on disk, newest first, as the voice memo feature holds them.
    Q_PROPERTY(QList<AudioRecording> recordings READ recordings WRITE setRecordings NOTIFY recordingsChanged FINAL)
    /// The newest of them, at most VoiceMemoBandLogic::shownCount, in the same order.
    Q_PROPERTY(QList<AudioRecording> shown READ shown NOTIFY recordingsChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<AudioRecording> recordings() const { return m_recordings; }
    void setRecordings(const QList<AudioRecording> &recordings);
    [[nodiscard]] QList<AudioRecording> shown() const;

signals:
    void recordingsChanged();

private:
    QList<AudioRecording> m_recordings;
};
