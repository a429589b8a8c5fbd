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

    /// A new account as the user typed it: the three texts trimmed of blanks and line breaks
    /// at both ends (stored records are taken as they were written).
    [[nodiscard]] static ASCAccount make(const QString &name, const QString &issuerID, const QString &keyID,
                                         QUuid id = QUuid::createUuid())
    {
        return {id, name.trimmed(), issuerID.trimmed(), keyID.trimmed()};
    }

    /// Whether a token can be made for it: issuer and key identifiers present (the name may be empty).
    [[nodiscard]] bool isValid() const { return !issuerID.isEmpty() && !keyID.isEmpty(); }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &ASCAccount::id),
                          Json::field("name", &ASCAccount::name),
                          Json::field("issuerID", &ASCAccount::issuerID),
                          Json::field("keyID", &ASCAccount::keyID)};
    }

    friend bool operator==(const ASCAccount &, const ASCAccount &) = default;
};
