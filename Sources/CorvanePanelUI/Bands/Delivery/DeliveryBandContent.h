#pragma once

#include "DeliveryLinkTile.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the delivery band shows for its selected provider.
struct DeliveryBandContent {
    Q_GADGET
    QML_VALUE_TYPE(deliveryBandContent)
    /// The stored provider, as stored.
    Q_PROPERTY(QString provider MEMBER provider CONSTANT FINAL)
    /// "github", "gitlab" or "jira".
    Q_PROPERTY(QString service MEMBER service CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// A tint name for `DeliveryBandLogic.color`.
    Q_PROPERTY(QString tint MEMBER tint CONSTANT FINAL)
    Q_PROPERTY(QString badge MEMBER badge CONSTANT FINAL)
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    /// A tone name for `DeliveryBandLogic.color`.
    Q_PROPERTY(QString statusTone MEMBER statusTone CONSTANT FINAL)
    Q_PROPERTY(QString statusTooltip MEMBER statusTooltip CONSTANT FINAL)
    /// Whether the details are GitLab's pipelines rather than the activity list.
    Q_PROPERTY(bool gitLabDetails MEMBER gitLabDetails CONSTANT FINAL)
    Q_PROPERTY(QString detailsSymbol MEMBER detailsSymbol CONSTANT FINAL)
    Q_PROPERTY(QString detailsHelp MEMBER detailsHelp CONSTANT FINAL)
    Q_PROPERTY(QList<DeliveryLinkTile> tiles MEMBER tiles CONSTANT FINAL)

public:
    QString provider;
    QString service;
    QString name;
    QString symbol;
    QString tint;
    QString badge;
    QString status;
    QString statusTone;
    QString statusTooltip;
    bool gitLabDetails = false;
    QString detailsSymbol;
    QString detailsHelp;
    QList<DeliveryLinkTile> tiles;

    friend bool operator==(const DeliveryBandContent &, const DeliveryBandContent &) = default;
};
