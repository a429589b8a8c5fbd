#pragma once

#include "DeliveryBandContent.h"
#include "DeliveryProviderButton.h"

#include "CorvaneFeatures/Delivery/DeliveryState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The delivery band's view model: the selected provider's badge, status and tiles, and the
/// picker's buttons, following the delivery state.
class DeliveryBandModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeliveryState *state READ state WRITE setState NOTIFY changed FINAL)
    /// Empty without a state.
    Q_PROPERTY(DeliveryBandContent content READ content NOTIFY changed FINAL)
    /// The picker's buttons, one per provider it offers, in order.
    Q_PROPERTY(QList<DeliveryProviderButton> buttons READ buttons CONSTANT FINAL)
    /// The picker's names, in the buttons' order, for its menu form.
    Q_PROPERTY(QList<QString> names READ names CONSTANT FINAL)
    /// Where the stored provider stands among the buttons; -1 for one the picker does not offer.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed FINAL)
    /// The stored provider as the band shows it (see DeliveryBandLogic::migratedProvider).
    Q_PROPERTY(QString migratedProvider READ migratedProvider NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] DeliveryState *state() const { return m_state.get(); }
    void setState(DeliveryState *state) { follow(m_state.slot(), state); }

    [[nodiscard]] DeliveryBandContent content() const { return m_content; }
    [[nodiscard]] static QList<DeliveryProviderButton> buttons();
    [[nodiscard]] static QStringList names();
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] QString migratedProvider() const { return m_migratedProvider; }

    /// The provider of the picker's button at `index`; empty outside the picker.
    Q_INVOKABLE [[nodiscard]] static QString providerAt(int index);

protected:
    void recompute() override;

private:
    FollowedInput<DeliveryState> m_state;
    DeliveryBandContent m_content;
    int m_selectedIndex = -1;
    QString m_migratedProvider;
};
