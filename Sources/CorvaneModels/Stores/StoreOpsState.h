#pragma once

#include "ASCPhasedRelease.h"
#include "BetaFeedback.h"
#include "BetaGroup.h"
#include "PlayRollout.h"
#include "PlayVitals.h"
#include "StoreReview.h"
#include "TeamRoster.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

/// The state of the store-operations cards; starts empty and lives only in memory.
struct StoreOpsState {
    // Reviews of all stores.
    QList<StoreReview> reviews; ///< newest first, as StoreReview::refreshed() left them
    QString reviewsStatus;
    bool reviewsBusy = false;
    std::optional<QDateTime> reviewsUpdatedAt;
    bool reviewsStale = false; ///< a store failed in the latest refresh: part of the list is older

    // Release control.
    std::optional<PlayRollout> playRollout;
    std::optional<ASCPhasedRelease> phasedRelease;
    QString releaseStatus;
    bool releaseBusy = false;
    bool releaseMutating = false; ///< a rollout or phased-release change is being sent
    std::optional<QDateTime> releaseUpdatedAt;
    bool releaseStale = false;

    // Vitals and testers' feedback.
    std::optional<PlayVitals> playVitals;
    std::optional<BetaFeedback> testFlightFeedback;
    std::optional<BetaFeedback> firebaseFeedback;
    QString vitalsStatus;
    bool vitalsBusy = false;
    std::optional<QDateTime> vitalsUpdatedAt;
    bool vitalsStale = false;

    // Team access.
    std::optional<TeamRoster> ascRoster;
    std::optional<TeamRoster> playRoster;
    QList<BetaGroup> betaGroups;
    std::optional<QString> betaAppName;
    QString accessStatus;
    bool accessBusy = false;
    std::optional<QString> ascAccessProblem;
    std::optional<QString> playAccessProblem;
    std::optional<QDateTime> accessUpdatedAt;
    std::optional<QUuid> accessASCAccountID; ///< App Store Connect account chosen for team access
    std::optional<QUuid> accessGPAccountID; ///< Google Play account chosen for team access
    QString playDeveloperID;

    friend bool operator==(const StoreOpsState &, const StoreOpsState &) = default;
};
