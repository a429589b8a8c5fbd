#pragma once

#include "AIBalanceBandContent.h"

#include "CorvaneFeatures/AIUsage/AIUsageState.h"
#include "CorvanePanelUI/CardKit/ViewModelInput.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointF>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The AI balance band's view model: the hero, the tiles and the installed tile at `now`, and
/// the hero's sparkline in a `sparklineWidth` × `sparklineHeight` area, following the usage
/// state.
class AIBalanceBandModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AIUsageState *state READ state WRITE setState NOTIFY changed FINAL)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)
    /// The colour of the balances that are not low.
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY changed FINAL)
    Q_PROPERTY(qreal sparklineWidth READ sparklineWidth WRITE setSparklineWidth NOTIFY changed FINAL)
    Q_PROPERTY(qreal sparklineHeight READ sparklineHeight WRITE setSparklineHeight NOTIFY changed FINAL)
    /// Empty without a state.
    Q_PROPERTY(AIBalanceBandContent content READ content NOTIFY changed FINAL)
    /// The balance hero's last five hours, y down; none for another hero.
    Q_PROPERTY(QList<QPointF> sparkline READ sparkline NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] AIUsageState *state() const { return m_state.get(); }
    void setState(AIUsageState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now) { if (storeInput(m_now, now)) refresh(); }
    [[nodiscard]] QColor accent() const { return m_accent; }
    void setAccent(const QColor &accent) { if (storeInput(m_accent, accent)) refresh(); }
    [[nodiscard]] qreal sparklineWidth() const { return m_sparklineWidth; }
    void setSparklineWidth(qreal width) { if (storeInput(m_sparklineWidth, width)) refresh(); }
    [[nodiscard]] qreal sparklineHeight() const { return m_sparklineHeight; }
    void setSparklineHeight(qreal height) { if (storeInput(m_sparklineHeight, height)) refresh(); }

    [[nodiscard]] AIBalanceBandContent content() const { return m_content; }
    [[nodiscard]] QList<QPointF> sparkline() const { return m_sparkline; }

protected:
    void recompute() override;

private:
    FollowedInput<AIUsageState> m_state;
    QDateTime m_now;
    QColor m_accent;
    qreal m_sparklineWidth = 0;
    qreal m_sparklineHeight = 0;
    AIBalanceBandContent m_content;
    QList<QPointF> m_sparkline;
};
