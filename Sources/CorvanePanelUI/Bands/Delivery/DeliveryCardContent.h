#pragma once

#include "DeliveryCardCompact.h"
#include "DeliveryLinkTile.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What one delivery provider's card shows at one moment and size.
struct DeliveryCardContent {
    Q_GADGET
    QML_VALUE_TYPE(deliveryCardContent)
    /// "GitHub", "GitLab" or "Jira".
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    /// The module whose settings a missing count opens: "github", "gitlab" or "jira".
    Q_PROPERTY(QString module MEMBER module CONSTANT FINAL)
    Q_PROPERTY(QString headerSymbol MEMBER headerSymbol CONSTANT FINAL)
    Q_PROPERTY(QString detailsSymbol MEMBER detailsSymbol CONSTANT FINAL)
    Q_PROPERTY(QString detailsHelp MEMBER detailsHelp CONSTANT FINAL)
    Q_PROPERTY(QString detailsName MEMBER detailsName CONSTANT FINAL)
    Q_PROPERTY(bool configured MEMBER configured CONSTANT FINAL)
    /// Whether the last refresh failed for this provider.
    Q_PROPERTY(bool failed MEMBER failed CONSTANT FINAL)
    /// "setup", "loading" or "counts"; empty without a state.
    Q_PROPERTY(QString body MEMBER body CONSTANT FINAL)
    Q_PROPERTY(QString setupMessage MEMBER setupMessage CONSTANT FINAL)
    Q_PROPERTY(QString loadingLabel MEMBER loadingLabel CONSTANT FINAL)
    /// "tall", "wide" or "compact", from the body's size.
    Q_PROPERTY(QString face MEMBER face CONSTANT FINAL)
    Q_PROPERTY(bool showTiles MEMBER showTiles CONSTANT FINAL)
    Q_PROPERTY(bool showRows MEMBER showRows CONSTANT FINAL)
    /// Points.
    Q_PROPERTY(qreal tileHeight MEMBER tileHeight CONSTANT FINAL)
    Q_PROPERTY(int countSize MEMBER countSize CONSTANT FINAL)
    /// "failed", "updated" or "none".
    Q_PROPERTY(QString footer MEMBER footer CONSTANT FINAL)
    Q_PROPERTY(QString failureText MEMBER failureText CONSTANT FINAL)
    Q_PROPERTY(QString updatedText MEMBER updatedText CONSTANT FINAL)
    Q_PROPERTY(QList<DeliveryLinkTile> links MEMBER links CONSTANT FINAL)
    Q_PROPERTY(DeliveryCardCompact compact MEMBER compact CONSTANT FINAL)

public:
    QString name;
    QString title;
    QString module;
    QString headerSymbol;
    QString detailsSymbol;
    QString detailsHelp;
    QString detailsName;
    bool configured = false;
    bool failed = false;
    QString body;
    QString setupMessage;
    QString loadingLabel;
    QString face;
    bool showTiles = false;
    bool showRows = false;
    qreal tileHeight = 0;
    int countSize = 20;
    QString footer;
    QString failureText;
    QString updatedText;
    QList<DeliveryLinkTile> links;
    DeliveryCardCompact compact;

    friend bool operator==(const DeliveryCardContent &, const DeliveryCardContent &) = default;
};
