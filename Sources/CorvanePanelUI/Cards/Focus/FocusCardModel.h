#pragma once

#include "FocusCardLogic.h"
#include "FocusDialFigures.h"

#include "CorvaneFeatures/Focus/FocusState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// What the focus card and the compact focus view show for the focus feature's state at one
/// tick of their clock. A period runs exactly when its end is set; the end is never compared
/// with the clock to decide that.
class FocusCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FocusState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The time of the view's latest tick.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)

    Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed FINAL)
    /// The period's length, in seconds.
    Q_PROPERTY(double duration READ duration NOTIFY changed FINAL)
    /// The header's trailing text: the length in whole minutes and "M" while idle ("25M"),
    /// else the end as the locale's short time ("3:45 PM").
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed FINAL)
    /// The part of the period done at `now`, 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY changed FINAL)
    /// Seconds left at `now`.
    Q_PROPERTY(double remaining READ remaining NOTIFY changed FINAL)
    /// The compact dial at `now`.
    Q_PROPERTY(FocusDialFigures dial READ dial NOTIFY changed FINAL)
    Q_PROPERTY(bool canShorten READ canShorten NOTIFY changed FINAL)
    Q_PROPERTY(bool canExtend READ canExtend NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] FocusState *state() const { return m_state.get(); }
    void setState(FocusState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] bool isRunning() const { return m_end.has_value(); }
    [[nodiscard]] double duration() const { return m_duration; }
    [[nodiscard]] QString headerText() const { return headerText(m_end, m_duration, QLocale()); }
    [[nodiscard]] double progress() const;
    [[nodiscard]] double remaining() const;
    [[nodiscard]] FocusDialFigures dial() const { return FocusDialFigures::at(m_end, m_duration, m_now); }
    [[nodiscard]] bool canShorten() const { return FocusCardLogic::canShorten(m_duration); }
    [[nodiscard]] bool canExtend() const { return FocusCardLogic::canExtend(m_duration); }

    [[nodiscard]] static QString headerText(const std::optional<QDateTime> &end, double duration,
                                            const QLocale &locale);

protected:
    void recompute() override;

private:
    FollowedInput<FocusState> m_state;
    QDateTime m_now;
    std::optional<QDateTime> m_end;
    double m_duration = 0;
};
