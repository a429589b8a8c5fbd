#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>
#include <tuple>
#include <utility>

/// An AppGallery Connect account; the list is stored under "hwAccounts".
struct HuaweiAccount {
    QUuid id;
    QString name;
    QString clientID;
    QList<QString> appIDs;

    /// A new account: name and client ID without white space or line breaks at either end,
    /// app IDs as given.
    [[nodiscard]] static HuaweiAccount make(const QString &name, const QString &clientID, QList<QString> appIDs = {},
                                            QUuid id = QUuid::createUuid())
    {
        return {id, name.trimmed(), clientID.trimmed(), std::move(appIDs)};
    }

    /// Whether the account has a client ID at all; the name, app IDs and secret do not matter.
    [[nodiscard]] bool isValid() const { return !clientID.isEmpty(); }

    /// Whether the account may join `listed`: it is valid and no other listed account has its
    /// client ID (a second entry would only show the same apps twice).
    [[nodiscard]] bool mayJoin(const QList<HuaweiAccount> &listed) const
    {
        if (!isValid())
            return false;
        for (const HuaweiAccount &other : listed) {
            if (other.id != id && other.clientID == clientID)
                return false;
        }
        return true;
    }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &HuaweiAccount::id),
                          Json::field("name", &HuaweiAccount::name),
                          Json::field("clientID", &HuaweiAccount::clientID),
                          Json::field("appIDs", &HuaweiAccount::appIDs)};
    }

    friend bool operator==(const HuaweiAccount &, const HuaweiAccount &) = default;
};
