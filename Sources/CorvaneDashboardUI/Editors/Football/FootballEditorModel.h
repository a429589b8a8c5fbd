#pragma once

#include "CorvaneFeatures/Football/FootballState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// What the football sections show of the football feature's state besides its lists: the
/// line of an empty list.
class FootballEditorModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FootballState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// The failure sentence when the last fetch failed, else "Loading…".
    Q_PROPERTY(QString emptyLine READ emptyLine NOTIFY changed FINAL)
    /// The row of the followed league in the picker; -1 when it offers none such.
    Q_PROPERTY(int leagueIndex READ leagueIndex NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] FootballState *state() const { return m_state.get(); }
    void setState(FootballState *state);

    [[nodiscard]] QString emptyLine() const;
    [[nodiscard]] int leagueIndex() const;

Q_SIGNALS:
    void stateChanged();

protected:
    void recompute() override {}

private:
    FollowedInput<FootballState> m_state;
};
