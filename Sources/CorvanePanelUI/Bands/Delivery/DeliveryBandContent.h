#pragma once

#include "DeliveryLinkTile.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// The delivery band's enumerations, known to QML as `DeliveryBandContent` beside the value
/// type `deliveryBandContent`.
class DeliveryBandContentEnums : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DeliveryBandContent)
    QML_UNCREATABLE("Only the enumerations of DeliveryBandContent values.")

public:
    /// The header's one-word status, in the order the band decides it.
    enum class Status { Syncing, Attention, Live, Connect };
    Q_ENUM(Status)
};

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
    /// The service's colour: orange for GitLab, indigo for GitHub, pink for Jira.
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT FINAL)
    Q_PROPERTY(QString badge MEMBER badge CONSTANT FINAL)
    /// A DeliveryBandContent.Status; see below.
    Q_PROPERTY(int status READ qmlStatus CONSTANT FINAL)
    /// The status as the header writes it: "SYNCING", "ATTENTION", "LIVE" or "CONNECT".
    Q_PROPERTY(QString statusText MEMBER statusText CONSTANT FINAL)
    /// The status's colour: orange for attention, green when live, else the secondary colour.
    Q_PROPERTY(QColor statusTone MEMBER statusTone CONSTANT FINAL)
    Q_PROPERTY(QString statusTooltip MEMBER statusTooltip CONSTANT FINAL)
    /// Whether the details are GitLab's pipelines rather than the activity list.
    Q_PROPERTY(bool gitLabDetails MEMBER gitLabDetails CONSTANT FINAL)
    Q_PROPERTY(QString detailsSymbol MEMBER detailsSymbol CONSTANT FINAL)
    Q_PROPERTY(QString detailsHelp MEMBER detailsHelp CONSTANT FINAL)
    Q_PROPERTY(QList<DeliveryLinkTile> tiles MEMBER tiles CONSTANT FINAL)

public:
    using Status = DeliveryBandContentEnums::Status;

    QString provider;
    QString service;
    QString name;
    QString symbol;
    QColor tint;
    QString badge;
    Status status = Status::Connect;
    QString statusText;
    QColor statusTone;
    QString statusTooltip;
    bool gitLabDetails = false;
    QString detailsSymbol;
    QString detailsHelp;
    QList<DeliveryLinkTile> tiles;

    // The enumerations as numbers for QML, compared with `DeliveryBandContent.Value`: Qt 6.4's compiled
    // bindings read no enumeration-typed property of a value type.
    [[nodiscard]] int qmlStatus() const { return int(status); }

    friend bool operator==(const DeliveryBandContent &, const DeliveryBandContent &) = default;
};
