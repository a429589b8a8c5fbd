#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"

#include <optional>
#include <tuple>

/// What the last refresh of an App Store Connect account found; kept per account under "ascAccountSummaries".
struct ASCAccountSummary {
    QString appName;
    std::optional<QString> buildVersion;
    std::optional<QString> buildStateLabel;
    std::optional<QString> versionString;
    std::optional<QString> versionStateLabel;
    std::optional<double> rating;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("appName", &ASCAccountSummary::appName),
                          Json::field("buildVersion", &ASCAccountSummary::buildVersion),
                          Json::field("buildStateLabel", &ASCAccountSummary::buildStateLabel),
                          Json::field("versionString", &ASCAccountSummary::versionString),
                          Json::field("versionStateLabel", &ASCAccountSummary::versionStateLabel),
                          Json::field("rating", &ASCAccountSummary::rating)};
    }

    friend bool operator==(const ASCAccountSummary &, const ASCAccountSummary &) = default;
};
