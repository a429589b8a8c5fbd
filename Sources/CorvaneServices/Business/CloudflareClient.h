#pragma once

#include "CorvaneModels/Business/CloudflareDeployment.h"
#include "CorvaneModels/Business/CloudflareOption.h"
#include "CorvaneModels/Business/CloudflareTraffic.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// The Cloudflare API v4 client of the Cloudflare card and its editor: account, Pages project
/// and zone choices, the newest production deployment and a zone's daily traffic.
///
/// The API token comes with every call and goes out as a bearer token; nothing is kept between
/// calls. Every failure (transport, time-out, any status but 200, a body that does not read) is
/// an absent result; nothing is thrown or retried.
class CloudflareClient
{
public:
    static constexpr QLatin1StringView publicAPI{"https://api.cloudflare.com/client/v4"};

    explicit CloudflareClient(QUrl api = QUrl(publicAPI));

    QCoro::Task<std::optional<QList<CloudflareOption>>> accounts(QString token, CancellationToken cancel = {}) const;
    QCoro::Task<std::optional<QList<CloudflareOption>>> pagesProjects(QString accountID, QString token,
                                                                      CancellationToken cancel = {}) const;
    QCoro::Task<std::optional<QList<CloudflareOption>>> zones(QString token, CancellationToken cancel = {}) const;
    QCoro::Task<std::optional<CloudflareDeployment>> latestDeployment(QString accountID, QString project, QString token,
                                                                      CancellationToken cancel = {}) const;
    /// Today's and yesterday's traffic of a zone, days taken in UTC.
    QCoro::Task<std::optional<CloudflareTraffic>> traffic(QString zoneID, QString token,
                                                          QDateTime now = QDateTime::currentDateTimeUtc(),
                                                          CancellationToken cancel = {}) const;

    /// Which key of a listed row identifies it: a Pages project goes by its name.
    enum class OptionID { id, name };

    [[nodiscard]] static std::optional<QList<CloudflareOption>> parseOptions(const QByteArray &body,
                                                                              OptionID idKey = OptionID::id);
    [[nodiscard]] static std::optional<CloudflareDeployment> parseLatestDeployment(const QByteArray &body);
    [[nodiscard]] static std::optional<CloudflareTraffic> parseTraffic(const QByteArray &body, const QString &today);
    /// The daily-traffic GraphQL query.
    [[nodiscard]] static QString trafficQuery();

private:
    QUrl m_api;
};
