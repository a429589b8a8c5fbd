#pragma once

#include "CorvaneFeatures/SpeedTest/SpeedTestState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The speed test band's view model: where the test stands and its label, following the
/// speed test's state.
class SpeedTestBandModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SpeedTestState *state READ state WRITE setState NOTIFY changed FINAL)
    /// A test locates its server, downloads or uploads.
    Q_PROPERTY(bool running READ running NOTIFY changed FINAL)
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed FINAL)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed FINAL)
    /// "LOCATING", "DOWNLOADING", "UPLOADING", "COMPLETE", "RETRY" or "READY".
    Q_PROPERTY(QString phaseLabel READ phaseLabel NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] SpeedTestState *state() const { return m_state.get(); }
    void setState(SpeedTestState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] bool downloading() const { return m_phase == SpeedTestPhase::downloading; }
    [[nodiscard]] bool uploading() const { return m_phase == SpeedTestPhase::uploading; }
    [[nodiscard]] QString phaseLabel() const { return m_phaseLabel; }

protected:
    void recompute() override;

private:
    FollowedInput<SpeedTestState> m_state;
    SpeedTestPhase m_phase = SpeedTestPhase::idle;
    bool m_running = false;
    QString m_phaseLabel;
};
