#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QUuid>

#include <optional>
#include <tuple>

/// An App Store Connect account (team); the list is stored under "ascAccounts".
struct ASCAccount {
    QUuid id; ///< identifies the account everywhere (selection, summaries, secret store)
    QString name;
    QString issuerID;
    QString keyID;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &ASCAccount::id),
                          Json::field("name", &ASCAccount::name),
                          Json::field("issuerID", &ASCAccount::issuerID),
                          Json::field("keyID", &ASCAccount::keyID)};
    }

    friend bool operator==(const ASCAccount &, const ASCAccount &) = default;
};
