#pragma once

#include "UptimeCardContent.h"

#include "CorvaneFeatures/Uptime/UptimeFeatureState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtQml/qqmlregistration.h>

/// What the uptime card shows for the uptime feature's state (UptimeCardLogic's card) and
/// whether its content area shows the compact summary.
class UptimeCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UptimeFeatureState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The moment certificate days are counted from.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)
    /// The content area, in pixels.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed FINAL)

    Q_PROPERTY(UptimeCardContent content READ content NOTIFY changed FINAL)
    Q_PROPERTY(bool compact READ compact NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] UptimeFeatureState *state() const { return m_state.get(); }
    void setState(UptimeFeatureState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] double height() const { return m_height; }
    void setHeight(double height);

    [[nodiscard]] UptimeCardContent content() const { return m_content; }
    [[nodiscard]] bool compact() const;

protected:
    void recompute() override;

private:
    FollowedInput<UptimeFeatureState> m_state;
    QDateTime m_now;
    double m_width = 0;
    double m_height = 0;
    UptimeCardContent m_content;
};
