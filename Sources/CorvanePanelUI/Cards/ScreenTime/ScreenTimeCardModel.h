#pragma once

#include "ScreenTimeRow.h"

#include "CorvaneFeatures/ScreenTime/ScreenTimeState.h"
#include "CorvaneModels/System/ScreenTimeSnapshot.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QList>
#include <QtQml/qqmlregistration.h>

/// What the screen time card shows of the screen time feature's snapshot: the day's total, the
/// application in front now and the rows of the applications with the most time.
class ScreenTimeCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenTimeState *state READ state WRITE setState NOTIFY changed FINAL)

    /// The day's total, "2h 15m" or "45m".
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed FINAL)
    /// An application is in front now.
    Q_PROPERTY(bool hasForeground READ hasForeground NOTIFY changed FINAL)
    /// "Now: <name>"; empty when no application is in front.
    Q_PROPERTY(QString foregroundText READ foregroundText NOTIFY changed FINAL)
    /// "Active app: <name>"; empty when no application is in front.
    Q_PROPERTY(QString foregroundToolTip READ foregroundToolTip NOTIFY changed FINAL)
    /// The first three applications, each with its share of the total.
    Q_PROPERTY(QList<ScreenTimeRow> rows READ rows NOTIFY changed FINAL)

public:
    /// Rows shown at most, the applications with the most time.
    static constexpr int rowLimit = 3;

    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] ScreenTimeState *state() const { return m_state.get(); }
    void setState(ScreenTimeState *state) { follow(m_state.slot(), state); }

    [[nodiscard]] QString totalText() const;
    [[nodiscard]] bool hasForeground() const { return m_snapshot.foregroundAppName.has_value(); }
    [[nodiscard]] QString foregroundText() const;
    [[nodiscard]] QString foregroundToolTip() const;
    [[nodiscard]] QList<ScreenTimeRow> rows() const { return m_rows; }

    /// The first three applications of `today`, each with its share of the total (which
    /// counts as at least one second, so an empty day divides by one).
    [[nodiscard]] static QList<ScreenTimeRow> rows(const ScreenTimeSnapshot &today);
    /// `seconds` over the larger of `total` and 1, kept within 0 and 1.
    [[nodiscard]] static double share(double seconds, double total);

protected:
    void recompute() override;

private:
    FollowedInput<ScreenTimeState> m_state;
    ScreenTimeSnapshot m_snapshot = ScreenTimeSnapshot::empty();
    QList<ScreenTimeRow> m_rows;
};
