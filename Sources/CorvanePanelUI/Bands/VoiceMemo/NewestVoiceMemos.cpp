/*
 * Keeps the full recordings and cuts them down on each read; setting an equal list emits nothing,
 * so bindings are not re-evaluated needlessly.
 */
#include "NewestVoiceMemos.h"

#include "VoiceMemoBandLogic.h"

void NewestVoiceMemos::setRecordings(const QList<AudioRecording> &recordings)
{
    if (recordings == m_recordings)
        return;
    m_recordings = recordings;
    emit recordingsChanged();
}

QList<AudioRecording> NewestVoiceMemos::shown() const
{
    return VoiceMemoBandLogic::shown(m_recordings);
}
