#pragma once

#include "CorvaneFeatures/Delivery/DeliveryState.h"
#include "DeliveryBandContent.h"
#include "DeliveryProviderButton.h"

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The delivery band's texts and choices: the selected provider's name, symbol, tint and
/// status, and its tiles. DeliveryBandModel hands them to the band; the provider cards read
/// the tints through the singleton `DeliveryBandLogic`.
class DeliveryBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The providers the picker offers, in order.
    [[nodiscard]] static QStringList providers();
    /// Where `provider` stands among the providers; -1 for one the picker does not offer.
    [[nodiscard]] static int providerIndex(const QString &provider);

    /// The band for the stored provider.
    [[nodiscard]] static DeliveryBandContent content(const DeliveryState &state);
    [[nodiscard]] static DeliveryProviderButton providerButton(const QString &provider);
    /// The stored provider as the band shows it: a choice from before ClickUp had a band of its
    /// own ("tasks", "clickup") becomes "jira"; anything else stays as stored.
    [[nodiscard]] static QString migratedProvider(const QString &provider);
    /// Whether the provider's details are GitLab's pipelines: only for exactly "gitlab"; any
    /// other stored text shows the activity list.
    Q_INVOKABLE [[nodiscard]] static bool hasGitLabDetails(const QString &provider);
    /// The colour of a tint or tone name ("orange", "indigo", "pink", "green", "secondary").
    Q_INVOKABLE [[nodiscard]] static QColor color(const QString &name);
};
