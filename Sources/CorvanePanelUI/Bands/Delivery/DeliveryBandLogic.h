#pragma once

#include "CorvaneFeatures/Delivery/DeliveryState.h"
#include "DeliveryBandContent.h"
#include "DeliveryProviderButton.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The delivery band's texts and choices for QML, as the singleton `DeliveryBandLogic`: the
/// selected provider's name, symbol, tint and status, and its tiles.
class DeliveryBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The providers the picker offers, in order.
    Q_PROPERTY(QStringList providers READ providers CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QStringList providers();
    /// Where `provider` stands among the providers; -1 for one the picker does not offer.
    Q_INVOKABLE [[nodiscard]] static int providerIndex(const QString &provider);

    /// The band for the stored provider; empty without a state.
    Q_INVOKABLE [[nodiscard]] static DeliveryBandContent content(DeliveryState *state);
    Q_INVOKABLE [[nodiscard]] static DeliveryProviderButton providerButton(const QString &provider);
    /// The stored provider as the band shows it: a choice from before ClickUp had a band of its
    /// own ("tasks", "clickup") becomes "jira"; anything else stays as stored.
    Q_INVOKABLE [[nodiscard]] static QString migratedProvider(const QString &provider);
    /// The colour of a tint or tone name ("orange", "indigo", "pink", "green", "secondary").
    Q_INVOKABLE [[nodiscard]] static QColor color(const QString &name);
};
