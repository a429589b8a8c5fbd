#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"

#include <optional>
#include <tuple>

/// What the last refresh of a Google Play account found; kept per account under "gpAccountSummaries".
struct GPAccountSummary {
    QString appTitle;
    std::optional<QString> track;
    std::optional<QString> statusLabel;
    std::optional<QString> versionCode;
    std::optional<double> rating;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("appTitle", &GPAccountSummary::appTitle),
                          Json::field("track", &GPAccountSummary::track),
                          Json::field("statusLabel", &GPAccountSummary::statusLabel),
                          Json::field("versionCode", &GPAccountSummary::versionCode),
                          Json::field("rating", &GPAccountSummary::rating)};
    }

    friend bool operator==(const GPAccountSummary &, const GPAccountSummary &) = default;
};
