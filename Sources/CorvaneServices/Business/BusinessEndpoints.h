#pragma once

#include <QtCore/QUrl>

#include <chrono>

/// Where the web services of the revenue, ad-spend, deploys and analytics cards answer, and
/// how long an uptime check may stay silent. The application aims them at the real services;
/// an address left empty makes every request to it fail at once, sending nothing.
struct BusinessEndpoints {
    QUrl cloudflare;     ///< the Cloudflare API v4 root
    QUrl polar;          ///< the revenue metrics API
    QUrl metaAds;        ///< the Graph API with its version
    QUrl analytics;      ///< the Analytics Data API
    QUrl analyticsToken; ///< the OAuth token endpoint of the analytics service account
    std::chrono::milliseconds uptimeTimeout{10'000};
};
