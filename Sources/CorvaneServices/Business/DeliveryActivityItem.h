#pragma once

#include <QtCore/QString>

/// One row of a delivery activity page. Every field is present, possibly empty.
struct DeliveryActivityItem {
    QString id;      ///< the provider's identifier of the thing shown; unique within its page
    QString title;   ///< first line
    QString status;  ///< short state word beside the title
    QString context; ///< second line
    QString detail;  ///< third line; may be empty
    QString address; ///< the web page opened when the row is activated, as the provider gave it

    friend bool operator==(const DeliveryActivityItem &, const DeliveryActivityItem &) = default;
};
