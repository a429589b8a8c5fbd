#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One pull request, issue, run or notification of the delivery details view.
struct DeliveryActivityRow {
    Q_GADGET
    QML_VALUE_TYPE(deliveryActivityRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    /// The status, spaced and capitalised ("In Progress").
    Q_PROPERTY(QString badge MEMBER badge CONSTANT FINAL)
    Q_PROPERTY(QString context MEMBER context CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    Q_PROPERTY(QString address MEMBER address CONSTANT FINAL)

public:
    QString id;
    QString title;
    QString badge;
    QString context;
    QString detail;
    QString address;

    friend bool operator==(const DeliveryActivityRow &, const DeliveryActivityRow &) = default;
};
