#pragma once

#include "DeliveryActivityItem.h"

#include <QtCore/QList>

/// One page of recent work of a provider and category: its rows in the provider's order and a
/// one-line note that says what the list covers.
struct DeliveryActivityPage {
    QList<DeliveryActivityItem> items;
    QString note;

    friend bool operator==(const DeliveryActivityPage &, const DeliveryActivityPage &) = default;
};
