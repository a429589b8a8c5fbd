#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QDateTime>

#include <optional>
#include <tuple>

/// What the last refresh of a Firebase project found; kept per account under "fbAccountSummaries".
struct FBAccountSummary {
    QString appName;
    QString platform;
    std::optional<QString> displayVersion;
    std::optional<QString> buildVersion;
    std::optional<QDateTime> createTime;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("appName", &FBAccountSummary::appName),
                          Json::field("platform", &FBAccountSummary::platform),
                          Json::field("displayVersion", &FBAccountSummary::displayVersion),
                          Json::field("buildVersion", &FBAccountSummary::buildVersion),
                          Json::field("createTime", &FBAccountSummary::createTime)};
    }

    friend bool operator==(const FBAccountSummary &, const FBAccountSummary &) = default;
};
