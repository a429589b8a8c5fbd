#pragma once

#include "CorvaneFeatures/KeepAwake/KeepAwakeState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtQml/qqmlregistration.h>

/// What the keep-awake card shows of the feature's period end at the card's moment `now`.
class KeepAwakeCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KeepAwakeState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The moment the countdown is told for; the card's clock ticks it.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)
    /// A period runs.
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed FINAL)
    /// KeepAwakeCardLogic::remainingText() at `now`.
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] KeepAwakeState *state() const { return m_state.get(); }
    void setState(KeepAwakeState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] bool isOn() const { return m_isOn; }
    [[nodiscard]] QString remainingText() const { return m_remainingText; }

protected:
    void recompute() override;

private:
    FollowedInput<KeepAwakeState> m_state;
    QDateTime m_now;
    bool m_isOn = false;
    QString m_remainingText;
};
