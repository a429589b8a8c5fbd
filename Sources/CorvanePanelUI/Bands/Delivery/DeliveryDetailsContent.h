#pragma once

#include "DeliveryActivityRow.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the delivery details view's scroll area holds.
struct DeliveryDetailsContent {
    Q_GADGET
    QML_VALUE_TYPE(deliveryDetailsContent)
    /// "connect", "chooseRepository" or "failed" (a prompt), "loading", or "page".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT FINAL)
    /// The prompt's or the loading line's sentence.
    Q_PROPERTY(QString message MEMBER message CONSTANT FINAL)
    /// The prompt's button; empty without one.
    Q_PROPERTY(QString button MEMBER button CONSTANT FINAL)
    /// A page's rows.
    Q_PROPERTY(QList<DeliveryActivityRow> rows MEMBER rows CONSTANT FINAL)
    /// A page without rows: "Nothing here right now."
    Q_PROPERTY(QString emptyText MEMBER emptyText CONSTANT FINAL)
    /// The page's note; empty without one.
    Q_PROPERTY(QString note MEMBER note CONSTANT FINAL)

public:
    QString kind;
    QString message;
    QString button;
    QList<DeliveryActivityRow> rows;
    QString emptyText;
    QString note;

    friend bool operator==(const DeliveryDetailsContent &, const DeliveryDetailsContent &) = default;
};
