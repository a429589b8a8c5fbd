#pragma once

#include <QtCore/QList>

#include <optional>

/// Ad-spend figures of one account, as one reading gave them.
struct MetaAdsSnapshot {
    double todaySpend = 0;
    double yesterdaySpend = 0;
    qint64 todayImpressions = 0;
    qint64 todayClicks = 0;
    std::optional<double> todayCTR;
    std::optional<double> todayCPC;
    std::optional<qint64> activeCampaigns;
    QList<double> daily; ///< spend per day, oldest first

    friend bool operator==(const MetaAdsSnapshot &, const MetaAdsSnapshot &) = default;
};
