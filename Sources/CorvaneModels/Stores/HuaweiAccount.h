#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>
#include <tuple>

/// An AppGallery Connect account; the list is stored under "hwAccounts".
struct HuaweiAccount {
    QUuid id;
    QString name;
    QString clientID;
    QList<QString> appIDs;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &HuaweiAccount::id),
                          Json::field("name", &HuaweiAccount::name),
                          Json::field("clientID", &HuaweiAccount::clientID),
                          Json::field("appIDs", &HuaweiAccount::appIDs)};
    }

    friend bool operator==(const HuaweiAccount &, const HuaweiAccount &) = default;
};
