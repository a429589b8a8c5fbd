#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One button of the delivery band's provider picker: the provider it picks, the service's
/// name and symbol, and the tooltip ("Show Jira activity").
struct DeliveryProviderButton {
    Q_GADGET
    QML_VALUE_TYPE(deliveryProviderButton)
    /// The provider as stored: "gitlab", "github" or "jira".
    Q_PROPERTY(QString provider MEMBER provider CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString help MEMBER help CONSTANT FINAL)

public:
    QString provider;
    QString name;
    QString symbol;
    QString help;

    friend bool operator==(const DeliveryProviderButton &, const DeliveryProviderButton &) = default;
};
