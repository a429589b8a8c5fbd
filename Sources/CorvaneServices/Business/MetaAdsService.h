#pragma once

#include "MetaAdsError.h"

#include "CorvaneModels/Business/MetaAdAccount.h"
#include "CorvaneModels/Business/MetaAdsSnapshot.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QTimeZone>
#include <QtCore/QUrl>

#include <optional>

/// The client of Meta's Marketing Graph API behind the ad-spend card: the ad accounts a user
/// token can see, and one account's fourteen days of spend condensed into a snapshot. Answers
/// are read strictly: a missing required member or a value of the wrong JSON type makes the
/// whole answer unreadable. Keeps nothing between calls.
namespace MetaAdsService {

/// One day of insights as the API reports it.
struct DayRow {
    QString date; ///< "yyyy-MM-dd"
    double spend = 0;
    qint64 impressions = 0;
    qint64 clicks = 0;
    std::optional<double> ctr;
    std::optional<double> cpc;

    friend bool operator==(const DayRow &, const DayRow &) = default;
};

/// The Graph API with its version, e.g. "https://graph.facebook.com/v26.0".
[[nodiscard]] QUrl defaultBase();

/// The ad accounts the token can see (the first 50), in the API's order.
QCoro::Task<Expected<QList<MetaAdAccount>, MetaAdsError>> accounts(QString token, QUrl base = defaultBase());
/// The account's fourteen local days ending on `now`, today's row and its active campaigns,
/// asked for at once; only a failed fourteen-day answer fails it.
QCoro::Task<Expected<MetaAdsSnapshot, MetaAdsError>> snapshot(MetaAdAccount account, QString token,
                                                              QDateTime now = QDateTime::currentDateTime(),
                                                              QTimeZone zone = QTimeZone::systemTimeZone(),
                                                              QUrl base = defaultBase());

/// The rows condensed for the fourteen days ending on `today`'s date in `zone`; a date's first
/// row wins.
[[nodiscard]] MetaAdsSnapshot condense(const QList<DayRow> &rows, std::optional<qint64> activeCampaigns,
                                       const QDateTime &today, const QTimeZone &zone);

[[nodiscard]] std::optional<QList<MetaAdAccount>> parseAccounts(QByteArrayView body);
[[nodiscard]] std::optional<QList<DayRow>> parseDailyInsights(QByteArrayView body);
/// The "total_count" of the answer's "summary"; none without a summary or when unreadable.
[[nodiscard]] std::optional<qint64> parseActiveCount(QByteArrayView body);
/// The refusal an error answer names; none for other codes or an unreadable body.
[[nodiscard]] std::optional<MetaAdsError> parseError(QByteArrayView body);

} // namespace MetaAdsService
