#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>
#include <utility>
#include <tuple>

/// A Google Play developer account; the list is stored under "gpAccounts".
struct GooglePlayAccount {
    QUuid id;
    QString name;
    QList<QString> packageNames;

    /// A new account; the name as typed, without white space or line breaks at either end.
    /// Package names are kept as given.
    [[nodiscard]] static GooglePlayAccount make(const QString &name, QList<QString> packageNames = {},
                                                QUuid id = QUuid::createUuid())
    {
        return {id, name.trimmed(), std::move(packageNames)};
    }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &GooglePlayAccount::id),
                          Json::field("name", &GooglePlayAccount::name),
                          Json::field("packageNames", &GooglePlayAccount::packageNames)};
    }

    friend bool operator==(const GooglePlayAccount &, const GooglePlayAccount &) = default;
};
