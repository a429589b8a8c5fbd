#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"

#include <optional>
#include <tuple>

/// What the last refresh of an AppGallery account found; kept per account under "hwAccountSummaries".
struct HWAccountSummary {
    QString appName;
    std::optional<QString> versionNumber;
    bool isLive = false;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("appName", &HWAccountSummary::appName),
                          Json::field("versionNumber", &HWAccountSummary::versionNumber),
                          Json::field("isLive", &HWAccountSummary::isLive)};
    }

    friend bool operator==(const HWAccountSummary &, const HWAccountSummary &) = default;
};
