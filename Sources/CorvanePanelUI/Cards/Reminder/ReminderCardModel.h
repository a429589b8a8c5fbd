#pragma once

#include "CorvaneFeatures/Reminder/ReminderState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtQml/qqmlregistration.h>

/// Whether the feature's reminder is armed and when it fires, as plain values for the card.
class ReminderCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReminderState *state READ state WRITE setState NOTIFY changed FINAL)
    Q_PROPERTY(bool armed READ armed NOTIFY changed FINAL)
    /// When the armed reminder fires; invalid while none is armed.
    Q_PROPERTY(QDateTime date READ date NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] ReminderState *state() const { return m_state.get(); }
    void setState(ReminderState *state) { follow(m_state.slot(), state); }

    [[nodiscard]] bool armed() const { return m_armed; }
    [[nodiscard]] QDateTime date() const { return m_armed ? m_date : QDateTime(); }

protected:
    void recompute() override;

private:
    FollowedInput<ReminderState> m_state;
    bool m_armed = false;
    QDateTime m_date;
};
