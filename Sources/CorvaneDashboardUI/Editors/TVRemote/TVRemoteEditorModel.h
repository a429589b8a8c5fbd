#pragma once

#include "TVRemoteEditorContent.h"

#include "CorvaneFeatures/TVRemote/TVRemoteFeatureState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// What the television section shows of the TV remote's state.
class TVRemoteEditorModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TVRemoteFeatureState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    Q_PROPERTY(TVRemoteEditorContent content READ content NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] TVRemoteFeatureState *state() const { return m_state.get(); }
    void setState(TVRemoteFeatureState *state);

    [[nodiscard]] TVRemoteEditorContent content() const;

Q_SIGNALS:
    void stateChanged();
    /// The last key save's outcome changed; content() holds the new one.
    void keyOutcomeChanged();

protected:
    void recompute() override;

private:
    FollowedInput<TVRemoteFeatureState> m_state;
    TVRemoteKeyOutcome::Outcome m_keyOutcome = TVRemoteKeyOutcome::None;
};
