#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QUuid>

#include <optional>
#include <tuple>

/// A Firebase App Distribution project; the list is stored under "fbAccounts".
struct FirebaseAccount {
    QUuid id;
    QString name;
    QString projectID;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &FirebaseAccount::id),
                          Json::field("name", &FirebaseAccount::name),
                          Json::field("projectID", &FirebaseAccount::projectID)};
    }

    friend bool operator==(const FirebaseAccount &, const FirebaseAccount &) = default;
};
