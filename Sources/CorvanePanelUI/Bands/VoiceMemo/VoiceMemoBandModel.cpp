/*
 * Copies the listed memos and the playing address from the followed state; without a state both
 * become empty.
 */
#include "VoiceMemoBandModel.h"

#include "VoiceMemoBandLogic.h"

void VoiceMemoBandModel::recompute()
{
    const VoiceMemoState *state = m_state.get();
    m_shown = state ? VoiceMemoBandLogic::shown(state->audioRecordings()) : QList<AudioRecording>();
    m_playingURL = state ? state->playingAudioURL().value_or(QUrl()) : QUrl();
}

#include "moc_VoiceMemoBandModel.cpp"
