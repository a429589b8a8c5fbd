#pragma once

#include "CorvaneFeatures/Delivery/DeliveryState.h"
#include "CorvanePanelUI/Bands/Delivery/DeliveryCardContent.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtQml/qqmlregistration.h>

/// What one delivery provider's card shows for the delivery feature's state, its size and the
/// moment (DeliveryCardLogic's content), with its body, face and footer as enumerations.
class DeliveryProviderCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeliveryState *state READ state WRITE setState NOTIFY changed FINAL)
    /// "github", "gitlab" or "jira".
    Q_PROPERTY(QString provider READ provider WRITE setProvider NOTIFY changed FINAL)
    /// The card's body, in pixels.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed FINAL)
    /// The moment the update text is worked out for.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)

    Q_PROPERTY(DeliveryCardContent content READ content NOTIFY changed FINAL)
    Q_PROPERTY(Body body READ body NOTIFY changed FINAL)
    Q_PROPERTY(Face face READ face NOTIFY changed FINAL)
    Q_PROPERTY(Footer footer READ footer NOTIFY changed FINAL)

public:
    /// The set-up prompt, loading rows or the counts; none without a state.
    enum Body { NoBody, Setup, Loading, Counts };
    Q_ENUM(Body)
    /// How the counts are laid out for the body's size.
    enum Face { Compact, Wide, Tall };
    Q_ENUM(Face)
    /// The line under the counts: none, the failure, or when they were updated.
    enum Footer { NoFooter, Failed, Updated };
    Q_ENUM(Footer)

    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] DeliveryState *state() const { return m_state.get(); }
    void setState(DeliveryState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString provider() const { return m_provider; }
    void setProvider(const QString &provider);
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] double height() const { return m_height; }
    void setHeight(double height);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] DeliveryCardContent content() const { return m_content; }
    [[nodiscard]] Body body() const;
    [[nodiscard]] Face face() const;
    [[nodiscard]] Footer footer() const;

protected:
    void recompute() override;

private:
    FollowedInput<DeliveryState> m_state;
    QString m_provider;
    double m_width = 0;
    double m_height = 0;
    QDateTime m_now;
    DeliveryCardContent m_content;
};
