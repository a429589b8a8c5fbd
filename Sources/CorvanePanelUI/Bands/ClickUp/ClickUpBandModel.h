#pragma once

#include "ClickUpBandFacts.h"
#include "CorvaneFeatures/ClickUp/ClickUpState.h"
#include "CorvanePanelUI/CardKit/ViewModelInput.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <limits>

/// The ClickUp band's view model: what the band shows for its state at `now`, in a band
/// `height` points tall; days are counted in the user's time zone.
class ClickUpBandModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ClickUpState *state READ state WRITE setState NOTIFY changed FINAL)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY changed FINAL)
    /// Empty without a state.
    Q_PROPERTY(ClickUpBandFacts facts READ facts NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] ClickUpState *state() const { return m_state.get(); }
    void setState(ClickUpState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now) { if (storeInput(m_now, now)) refresh(); }
    [[nodiscard]] qreal height() const { return m_height; }
    void setHeight(qreal height) { if (storeInput(m_height, height)) refresh(); }
    /// The zone days are counted in; the system's unless a test sets another.
    void setZone(const QTimeZone &zone);

    [[nodiscard]] ClickUpBandFacts facts() const { return m_facts; }

protected:
    void recompute() override;

private:
    FollowedInput<ClickUpState> m_state;
    QDateTime m_now;
    qreal m_height = std::numeric_limits<qreal>::infinity();
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    ClickUpBandFacts m_facts;
};
