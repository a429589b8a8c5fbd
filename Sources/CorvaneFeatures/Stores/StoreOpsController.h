#pragma once

#include "CorvaneFeatures/Stores/StorePartContext.h"
#include "CorvaneFeatures/Stores/StoreParts.h"
#include "CorvaneModels/Stores/ASCPhasedRelease.h"
#include "CorvaneModels/Stores/PlayRollout.h"
#include "CorvaneModels/Stores/PlayRolloutChange.h"
#include "CorvaneModels/Stores/StoreReview.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Stores/ReleaseChange.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

/// The store-operation cards' part of the stores feature: the reviews of three stores and the
/// replies to them, the release control with every change of a live release, and the vitals.
/// Each fetch starts from the stores' contexts (account, app and a fresh credential) made at
/// the moment of the call; the stores of one card are asked at once and merged into what the
/// card showed. A release change is sent only while the store still holds the release the
/// user confirmed, and either way the release is read again, so the card shows what the store has.
class StoreOpsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the stores feature.")

public:
    StoreOpsController(StorePartContext shared, StoreParts stores, QObject *parent = nullptr);
    ~StoreOpsController() override;

    /// The cards' refreshes; each is the store loop's step of its module.
    QCoro::Task<void> refreshReviews();
    QCoro::Task<void> refreshReleaseControl();
    QCoro::Task<void> refreshVitals();
    /// The release control and vitals cards' refresh buttons: the refresh in a task of its own.
    Q_INVOKABLE void refreshReleaseControlNow();
    Q_INVOKABLE void refreshVitalsNow();

    /// Sends the reply with the selected account of the review's store; true once the store
    /// took it, and the review then shows as replied. A blank reply, or one longer than the
    /// store takes, is refused before anything is sent.
    QCoro::Task<bool> replyToReview(StoreReview review, QString text);
    /// The review composer's send: replyToReview() in a new task, its outcome then in
    /// storeReplyOutcome under `request`.
    Q_INVOKABLE void sendReviewReply(const QString &request, const StoreReview &review, const QString &text);

    /// Changes of the shown release; nothing without one or while a change is sent.
    QCoro::Task<void> setPlayRollout(double fraction);
    QCoro::Task<void> haltPlayRollout();
    QCoro::Task<void> resumePlayRollout();
    QCoro::Task<void> completePlayRollout();
    QCoro::Task<void> setPhasedRelease(ASCPhasedReleaseState state);
    /// The release as the card shows it when a change is asked for, to be handed back with
    /// the confirmed change; empty without one.
    [[nodiscard]] static QString shownReleaseKey(const std::optional<PlayRollout> &rollout);
    [[nodiscard]] static QString shownReleaseKey(const std::optional<ASCPhasedRelease> &release);
    /// A change the user confirmed on the release the card showed as `shown` (shownReleaseKey()):
    /// "raise" to `fraction`, "halt", "resume" or "complete" of the Play rollout, "pause",
    /// "resumePhased" or "completePhased" of the phased release. Refused with the status
    /// sentence, and the release read again, when the feature now holds another release or a
    /// raise is no longer above the share it holds; else the change above runs. Returns at once.
    Q_INVOKABLE void changeShownRelease(const QString &shown, const QString &change, double fraction);
    /// changeShownRelease() until the change and the read after it have ended.
    QCoro::Task<void> applyShownReleaseChange(QString shown, QString change, double fraction);

private:
    /// What a store said of a change: its outcome, or none when no credential could be made.
    using ReleaseSend = std::function<QCoro::Task<std::optional<ReleaseChange>>()>;
    /// The sentences of one store's release changes.
    struct ReleaseWords {
        QString signInFailed;
        QString applied;
        QString rejected;
    };
    /// The one path of every release change: marks the release busy, sends, says how it went
    /// and reads the release again. A refusal for a release that changed stays in view
    /// beside the release as it is now.
    QCoro::Task<void> changeRelease(ReleaseSend send, ReleaseWords words);
    QCoro::Task<void> changePlayRollout(PlayRolloutChange change);
    QCoro::Task<std::optional<ReleaseChange>> sendPlayChange(PlayRollout confirmed, PlayRolloutChange change);
    QCoro::Task<std::optional<ReleaseChange>> sendPhasedChange(ASCPhasedRelease confirmed, ASCPhasedReleaseState target);

    StorePartContext m_shared;
    StoreParts m_stores;
    LivenessGuard m_liveness; ///< last: ends first
};
