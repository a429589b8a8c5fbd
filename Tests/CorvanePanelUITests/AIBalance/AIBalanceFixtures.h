/*
 * Converts plain lists from QML into typed lists of usage snapshots and history points, each
 * wrapped in a QVariant that QML can pass on. Both conversions register the list converter for
 * their element type first and reckon times from one constant moment, so results do not depend on
 * the clock. The object holds no state of its own.
 */
#pragma once

#include "CorvaneModels/AIUsage/AIUsagePoint.h"
#include "CorvaneModels/AIUsage/AIUsageSnapshot.h"
#include "VariantListConverter.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// Builds for the balance band's Quick Tests the meters and history QML cannot make itself.
/// Times are given in minutes from the fixed moment `now`.
class AIBalanceFixtures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime now READ now CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QDateTime now() { return QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC); }

    /// From [{ provider, remaining, weekly, tokens, tokens7d, sessions, resetsInMinutes }…];
    /// every field but the provider may be absent.
    Q_INVOKABLE static QVariant usage(const QVariantList &rows)
    {
        registerVariantListConverter<AIUsageSnapshot>();
        QList<AIUsageSnapshot> usage;
        for (const QVariant &row : rows) {
            const QVariantMap fields = row.toMap();
            AIUsageSnapshot snapshot;
            snapshot.provider = fields.value(QStringLiteral("provider")).toString();
            // Each optional field is set only if its key is present, so an explicit 0 stays
            // distinct from an absent value, which keeps the snapshot's default.
            if (fields.contains(QStringLiteral("remaining")))
                snapshot.remaining = fields.value(QStringLiteral("remaining")).toDouble();
            if (fields.contains(QStringLiteral("weekly")))
                snapshot.weeklyRemaining = fields.value(QStringLiteral("weekly")).toDouble();
            if (fields.contains(QStringLiteral("tokens")))
                snapshot.usedTokens5h = fields.value(QStringLiteral("tokens")).toLongLong();
            if (fields.contains(QStringLiteral("tokens7d")))
                snapshot.usedTokens7d = fields.value(QStringLiteral("tokens7d")).toLongLong();
            if (fields.contains(QStringLiteral("sessions")))
                snapshot.sessions7d = fields.value(QStringLiteral("sessions")).toLongLong();
            // Minutes become seconds: 90 gives 13:30 UTC, and a negative number gives a reset
            // before now.
            if (fields.contains(QStringLiteral("resetsInMinutes")))
                snapshot.resetsAt = now().addSecs(60 * fields.value(QStringLiteral("resetsInMinutes")).toLongLong());
            usage.append(snapshot);
        }
        return QVariant::fromValue(usage);
    }

    /// From [[provider, minutesAgo, remaining]…].
    Q_INVOKABLE static QVariant history(const QVariantList &rows)
    {
        registerVariantListConverter<AIUsagePoint>();
        QList<AIUsagePoint> history;
        for (const QVariant &row : rows) {
            const QVariantList fields = row.toList();
            // Minutes count backwards, so 30 gives 11:30 UTC. QVariantList::value returns an
            // invalid variant past the end, so a row with only a provider yields now and 0.
            history.append({.date = now().addSecs(-60 * fields.value(1).toLongLong()),
                            .provider = fields.value(0).toString(),
                            .remaining = fields.value(2).toDouble()});
        }
        return QVariant::fromValue(history);
    }
};
