#pragma once

// Sets what QML cannot make on the stores state for the release control and vitals cards: the
// connected team, the Play rollout and the phased release, and the busy, changing and stale
// flags with the sentence; the vitals and testers' feedback.
#include "CorvaneFeatures/Stores/StoresState.h"

#include <QtCore/QObject>
#include <QtCore/QVariantMap>

class ReleaseCardsFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// `spec`: connected, play ("inProgress", "halted", … or absent), share (absent: none),
    /// phased ("active", "paused", … or absent), day, busy, mutating, stale, updated, status.
    Q_INVOKABLE static void release(StoresState *state, const QVariantMap &spec)
    {
        using namespace Qt::StringLiterals;
        if (!state)
            return;
        state->setGpAccounts(spec.value(u"connected"_s, true).toBool()
                                 ? QList<GooglePlayAccount>{GooglePlayAccount::make(u"Play"_s, {u"com.example.app"_s})}
                                 : QList<GooglePlayAccount>{});
        StoreOpsState ops = state->storeOps();
        ops.playRollout.reset();
        ops.phasedRelease.reset();
        if (spec.contains(u"play"_s)) {
            PlayRollout rollout{u"com.example.app"_s, {u"42"_s}, *gpReleaseStatus(spec.value(u"play"_s).toString()), {}};
            if (spec.contains(u"share"_s))
                rollout.userFraction = spec.value(u"share"_s).toDouble();
            ops.playRollout = rollout;
        }
        if (spec.contains(u"phased"_s)) {
            ASCPhasedRelease phased{u"p1"_s, u"2.4"_s, *fromRaw<ASCPhasedReleaseState>(spec.value(u"phased"_s).toString()), {}};
            if (spec.contains(u"day"_s))
                phased.currentDayNumber = spec.value(u"day"_s).toLongLong();
            ops.phasedRelease = phased;
        }
        ops.releaseBusy = spec.value(u"busy"_s).toBool();
        ops.releaseMutating = spec.value(u"mutating"_s).toBool();
        ops.releaseStale = spec.value(u"stale"_s).toBool();
        ops.releaseStatus = spec.value(u"status"_s).toString();
        if (spec.value(u"updated"_s, true).toBool())
            ops.releaseUpdatedAt = QDateTime::currentDateTimeUtc().addSecs(-120);
        else
            ops.releaseUpdatedAt.reset();
        state->setStoreOps(ops);
    }

    /// `spec`: connected, crash and anr (absent: no Play vitals), testFlight and firebase as
    /// [crashes, notes, comment] (absent: none), busy, stale.
    Q_INVOKABLE static void vitals(StoresState *state, const QVariantMap &spec)
    {
        using namespace Qt::StringLiterals;
        if (!state)
            return;
        state->setFbAccounts(spec.value(u"connected"_s, true).toBool()
                                 ? QList<FirebaseAccount>{FirebaseAccount::make(u"Project"_s, u"proj-1"_s)}
                                 : QList<FirebaseAccount>{});
        StoreOpsState ops;
        if (spec.contains(u"crash"_s))
            ops.playVitals = PlayVitals{spec.value(u"crash"_s).toDouble(), spec.value(u"anr"_s).toDouble(), std::nullopt};
        const auto feedback = [&](const QString &key) -> std::optional<BetaFeedback> {
            if (!spec.contains(key))
                return std::nullopt;
            const QVariantList parts = spec.value(key).toList();
            BetaFeedback made{parts.value(0).toLongLong(), parts.value(1).toLongLong(), std::nullopt, std::nullopt};
            if (parts.size() > 2)
                made.latestComment = parts.value(2).toString();
            return made;
        };
        ops.testFlightFeedback = feedback(u"testFlight"_s);
        ops.firebaseFeedback = feedback(u"firebase"_s);
        ops.vitalsBusy = spec.value(u"busy"_s).toBool();
        ops.vitalsStale = spec.value(u"stale"_s).toBool();
        ops.vitalsUpdatedAt = QDateTime::currentDateTimeUtc().addSecs(-300);
        state->setStoreOps(ops);
    }
};
