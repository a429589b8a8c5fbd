#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QDateTime>

#include <optional>
#include <tuple>

/// One sample of a provider's remaining percent; the history is stored under "aiUsageHistory".
struct AIUsagePoint {
    QDateTime date;
    QString provider;
    double remaining = 0; ///< percent

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("date", &AIUsagePoint::date),
                          Json::field("provider", &AIUsagePoint::provider),
                          Json::field("remaining", &AIUsagePoint::remaining)};
    }

    friend bool operator==(const AIUsagePoint &, const AIUsagePoint &) = default;
};
