#pragma once

#include "CorvaneFeatures/VoiceMemo/VoiceMemoState.h"
#include "CorvaneModels/Media/AudioRecording.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

/// The voice memo band's view model, following the voice memo state: the memos it lists (the
/// newest few of the recordings) and the one playing.
class VoiceMemoBandModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VoiceMemoState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The newest memos, at most VoiceMemoBandLogic::shownCount, in the state's order.
    Q_PROPERTY(QList<AudioRecording> shown READ shown NOTIFY changed FINAL)
    /// The memo playing; an empty address while none plays.
    Q_PROPERTY(QUrl playingURL READ playingURL NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] VoiceMemoState *state() const { return m_state.get(); }
    void setState(VoiceMemoState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QList<AudioRecording> shown() const { return m_shown; }
    [[nodiscard]] QUrl playingURL() const { return m_playingURL; }

protected:
    void recompute() override;

private:
    FollowedInput<VoiceMemoState> m_state;
    QList<AudioRecording> m_shown;
    QUrl m_playingURL;
};
