/*
 * Each method reads a map by key, fills a model struct and returns it in a QVariant, so QML can
 * hand the result to a card, and C++ tests can unwrap it with value<T>(). The methods are static
 * and share no state, so the order of calls doesn't matter. Missing keys come through as an
 * invalid QVariant, which converts to false, zero or an empty string. Nested maps decide whether
 * an optional part of the state exists, and lists pass through the two helpers integers and rows.
 */
#pragma once

#include "CorvaneModels/Business/CloudflareState.h"
#include "CorvaneModels/Business/GASnapshot.h"
#include "CorvaneModels/Business/MetaAdsState.h"
#include "CorvaneModels/Business/PolarState.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <optional>

/// Builds the business cards' and the analytics band's states, which QML cannot make, from
/// plain maps. A field left out keeps its default; `snapshot: null` or absent gives none.
class BusinessFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // An entry that does not convert becomes 0 instead of being dropped, so later entries keep
    // their positions. A missing or non-list value gives an empty list.
    static QList<qint64> integers(const QVariant &list)
    {
        QList<qint64> out;
        for (const QVariant &value : list.toList())
            out.append(value.toLongLong());
        return out;
    }
    // Each row is a pair [label, value]. Reading with value(i) instead of at(i) lets a short pair
    // through: ["/"] becomes the label "/" with 0. The order of the input is kept.
    static QList<GARow> rows(const QVariant &list)
    {
        QList<GARow> out;
        for (const QVariant &row : list.toList())
            out.append({row.toList().value(0).toString(), row.toList().value(1).toLongLong()});
        return out;
    }

    /// { connected, busy, stale, status, snapshot: { today, yesterday, orders, last7, mrr, subs, daily } }
    Q_INVOKABLE static QVariant polar(const QVariantMap &fields)
    {
        PolarState state;
        state.connected = fields.value(QStringLiteral("connected")).toBool();
        state.busy = fields.value(QStringLiteral("busy")).toBool();
        state.stale = fields.value(QStringLiteral("stale")).toBool();
        state.status = fields.value(QStringLiteral("status")).toString();
        const QVariantMap snapshot = fields.value(QStringLiteral("snapshot")).toMap();
        // An empty map counts as no snapshot too. To get a snapshot full of zeros, pass at least
        // one key, such as { today: 0 }.
        if (!snapshot.isEmpty()) {
            PolarSnapshot figures;
            figures.todayRevenue = snapshot.value(QStringLiteral("today")).toLongLong();
            figures.yesterdayRevenue = snapshot.value(QStringLiteral("yesterday")).toLongLong();
            figures.todayOrders = snapshot.value(QStringLiteral("orders")).toLongLong();
            figures.last7DaysRevenue = snapshot.value(QStringLiteral("last7")).toLongLong();
            figures.monthlyRecurringRevenue = snapshot.value(QStringLiteral("mrr")).toLongLong();
            figures.activeSubscriptions = snapshot.value(QStringLiteral("subs")).toLongLong();
            figures.daily = integers(snapshot.value(QStringLiteral("daily")));
            state.snapshot = figures;
        }
        return QVariant::fromValue(state);
    }

    /// { connected, busy, status, accountID, project, zoneID, deployment: { status, url,
    ///   minutesAgo, branch, message }, traffic: { today, yesterday } }
    Q_INVOKABLE static QVariant cloudflare(const QVariantMap &fields)
    {
        CloudflareState state;
        state.connected = fields.value(QStringLiteral("connected")).toBool();
        state.busy = fields.value(QStringLiteral("busy")).toBool();
        state.status = fields.value(QStringLiteral("status")).toString();
        state.accountID = fields.value(QStringLiteral("accountID")).toString();
        state.project = fields.value(QStringLiteral("project")).toString();
        state.zoneID = fields.value(QStringLiteral("zoneID")).toString();
        const QVariantMap deployment = fields.value(QStringLiteral("deployment")).toMap();
        if (!deployment.isEmpty()) {
            CloudflareDeployment made;
            // A missing or unknown status name falls back to success, so a misspelt status in a
            // test shows up as a successful deployment and not as an error.
            made.status = fromRaw<CloudflareDeployStatus>(deployment.value(QStringLiteral("status")).toString())
                              .value_or(CloudflareDeployStatus::success);
            // Asking contains first keeps a key that was left out apart from one given as an empty
            // string: without the key the struct's own default stays. The branch and the message
            // below follow the same rule.
            if (deployment.contains(QStringLiteral("url")))
                made.url = QUrl(deployment.value(QStringLiteral("url")).toString());
            // The age is taken from the clock at the moment of the call: minutesAgo 5 gives a time
            // 300 seconds back, and a missing key gives now. The value therefore differs from run
            // to run, so tests should compare the age and not the exact time.
            made.createdOn = QDateTime::currentDateTimeUtc().addSecs(-60 * deployment.value(QStringLiteral("minutesAgo")).toLongLong());
            if (deployment.contains(QStringLiteral("branch")))
                made.branch = deployment.value(QStringLiteral("branch")).toString();
            if (deployment.contains(QStringLiteral("message")))
                made.commitMessage = deployment.value(QStringLiteral("message")).toString();
            state.deployment = made;
        }
        const QVariantMap traffic = fields.value(QStringLiteral("traffic")).toMap();
        // The last figure is fixed at 0 and cannot be set from the map. As with the snapshot, {
        // today: 0 } makes traffic with zeros while an empty map makes none.
        if (!traffic.isEmpty())
            state.traffic = CloudflareTraffic{traffic.value(QStringLiteral("today")).toLongLong(),
                                              traffic.value(QStringLiteral("yesterday")).toLongLong(), 0};
        return QVariant::fromValue(state);
    }

    /// { connected, busy, status, accountID, accounts: [[id, currency]…], snapshot: { today,
    ///   yesterday, impressions, clicks, ctr, active, daily } }
    Q_INVOKABLE static QVariant metaAds(const QVariantMap &fields)
    {
        MetaAdsState state;
        state.connected = fields.value(QStringLiteral("connected")).toBool();
        state.busy = fields.value(QStringLiteral("busy")).toBool();
        state.status = fields.value(QStringLiteral("status")).toString();
        state.accountID = fields.value(QStringLiteral("accountID")).toString();
        // Accounts come as pairs [id, currency]; the field between them is filled with an empty
        // string, so a test cannot set it.
        for (const QVariant &account : fields.value(QStringLiteral("accounts")).toList())
            state.accounts.append({account.toList().value(0).toString(), QString(), account.toList().value(1).toString()});
        const QVariantMap snapshot = fields.value(QStringLiteral("snapshot")).toMap();
        if (!snapshot.isEmpty()) {
            MetaAdsSnapshot figures;
            figures.todaySpend = snapshot.value(QStringLiteral("today")).toDouble();
            figures.yesterdaySpend = snapshot.value(QStringLiteral("yesterday")).toDouble();
            figures.todayImpressions = snapshot.value(QStringLiteral("impressions")).toLongLong();
            figures.todayClicks = snapshot.value(QStringLiteral("clicks")).toLongLong();
            // A ctr of 0 is a real figure and must differ from one that was not given, so the
            // field is set just when the key is there. The active campaigns follow the same rule.
            if (snapshot.contains(QStringLiteral("ctr")))
                figures.todayCTR = snapshot.value(QStringLiteral("ctr")).toDouble();
            if (snapshot.contains(QStringLiteral("active")))
                figures.activeCampaigns = snapshot.value(QStringLiteral("active")).toLongLong();
            // Spend is read as doubles here, because integers would lose the fractional part of an
            // amount such as 12.5.
            for (const QVariant &spend : snapshot.value(QStringLiteral("daily")).toList())
                figures.daily.append(spend.toDouble());
            state.snapshot = figures;
        }
        return QVariant::fromValue(state);
    }

    /// { activeNow, minutes, topPages: [[label, value]…], today: [u, s, v, k], yesterday: [...],
    ///   breakdown: { daily, channels, pages, countries, devices } }; an empty map gives none.
    Q_INVOKABLE static QVariant gaSnapshot(const QVariantMap &fields)
    {
        // Gives an invalid QVariant, unlike the other builders, which return a state even for an
        // empty map. In C++, value<GASnapshot>() on it yields a default snapshot, not an absent
        // one.
        if (fields.isEmpty())
            return {};
        GASnapshot snapshot;
        snapshot.activeNow = fields.value(QStringLiteral("activeNow")).toLongLong();
        snapshot.minutes = integers(fields.value(QStringLiteral("minutes")));
        snapshot.topPages = rows(fields.value(QStringLiteral("topPages")));
        // Pads short lists: [5, 3] becomes 5, 3, 0, 0, and a missing list gives four zeros.
        // Entries past the fourth are ignored. The order must match the field order of GAMetrics,
        // since the struct is filled by position.
        const auto metrics = [](const QVariant &list) {
            const QList<qint64> values = integers(list);
            return GAMetrics{values.value(0), values.value(1), values.value(2), values.value(3)};
        };
        snapshot.today = metrics(fields.value(QStringLiteral("today")));
        snapshot.yesterday = metrics(fields.value(QStringLiteral("yesterday")));
        // A fixed time keeps results the same on each run. The liveStrip test in
        // tst_AnalyticsBandLogic.cpp expects exactly this moment, so change both together.
        snapshot.updatedAt = QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        const QVariantMap breakdown = fields.value(QStringLiteral("breakdown")).toMap();
        // One key is enough to make a breakdown; the lists that were left out are then empty. The
        // five lists are placed by position, so their order must follow the fields of GABreakdown.
        if (!breakdown.isEmpty())
            snapshot.breakdown = GABreakdown{rows(breakdown.value(QStringLiteral("daily"))),
                                             rows(breakdown.value(QStringLiteral("channels"))),
                                             rows(breakdown.value(QStringLiteral("pages"))),
                                             rows(breakdown.value(QStringLiteral("countries"))),
                                             rows(breakdown.value(QStringLiteral("devices")))};
        return QVariant::fromValue(snapshot);
    }
};
