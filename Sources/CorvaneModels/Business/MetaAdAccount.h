#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"

#include <optional>
#include <tuple>

/// A Meta ad account.
struct MetaAdAccount {
    QString id;
    QString name;
    QString currency;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &MetaAdAccount::id),
                          Json::field("name", &MetaAdAccount::name),
                          Json::field("currency", &MetaAdAccount::currency)};
    }

    friend bool operator==(const MetaAdAccount &, const MetaAdAccount &) = default;
};
