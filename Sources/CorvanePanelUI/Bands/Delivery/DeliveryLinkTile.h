#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One delivery shortcut as a card or the band shows it: a count tile or a row.
struct DeliveryLinkTile {
    Q_GADGET
    QML_VALUE_TYPE(deliveryLinkTile)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// The count as shown: an ellipsis while syncing, a dash without one.
    Q_PROPERTY(QString count MEMBER count CONSTANT FINAL)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT FINAL)
    /// Whether the provider answered with a count; a tile without one opens the settings.
    Q_PROPERTY(bool hasCount MEMBER hasCount CONSTANT FINAL)
    Q_PROPERTY(QString address MEMBER address CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)
    Q_PROPERTY(QString help MEMBER help CONSTANT FINAL)

public:
    QString label;
    QString symbol;
    QString count;
    QString caption;
    bool hasCount = false;
    QString address;
    QString accessibleName;
    QString help;

    friend bool operator==(const DeliveryLinkTile &, const DeliveryLinkTile &) = default;
};
