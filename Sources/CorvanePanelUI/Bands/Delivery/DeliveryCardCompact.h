#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// A delivery card's compact face: its first count large, the others summed up in one line.
/// Empty for a provider without shortcuts.
struct DeliveryCardCompact {
    Q_GADGET
    QML_VALUE_TYPE(deliveryCardCompact)
    Q_PROPERTY(QString count MEMBER count CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    /// The other counts, each with the last word of its label, joined by middle dots.
    Q_PROPERTY(QString summary MEMBER summary CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT FINAL)

public:
    QString count;
    QString label;
    QString summary;
    QString accessibleName;
    QString hint;

    friend bool operator==(const DeliveryCardCompact &, const DeliveryCardCompact &) = default;
};
