#pragma once

#include "ASCService.h"
#include "GPService.h"
#include "HWService.h"
#include "ReleaseChange.h"

#include "CorvaneModels/Stores/StoreOpsState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>

#include <optional>

/// Runs the store operations the reviews and release cards start and keeps their state. The
/// caller hands in fresh credentials with every call (read from the secret store); none is kept.
/// A refresh that a newer one overtook is dropped when it finishes, and every change of a live
/// release first reads the release again and is refused when it is not the one confirmed.
class StoreOperations : public QObject
{
    Q_OBJECT

public:
    struct AppStoreApp {
        QString appID;
        QString appName;
        QString jwt;
    };
    struct PlayApp {
        QString packageName;
        QString appName;
        QString token; ///< for GPService::publisherScope()
    };
    struct GalleryApp {
        QString appID;
        QString appName;
        QString countries; ///< "MY,SG"; empty skips AppGallery
        QString clientID;
        QString token;
    };
    /// The apps of one refresh; a store left out is not refreshed and keeps what it shows.
    struct Apps {
        std::optional<AppStoreApp> appStore;
        std::optional<PlayApp> googlePlay;
        std::optional<GalleryApp> appGallery;
    };

    StoreOperations(ASCService appStore, GPService googlePlay, HWService appGallery, QObject *parent = nullptr);

    [[nodiscard]] const StoreOpsState &state() const { return m_state; }
    /// Replaces the state (the model's own fields: statuses, busy flags, team access);
    /// stateChanged() only on a change.
    void setState(const StoreOpsState &state);

    [[nodiscard]] const ASCService &appStore() const { return m_appStore; }
    [[nodiscard]] const GPService &googlePlay() const { return m_googlePlay; }
    [[nodiscard]] const HWService &appGallery() const { return m_appGallery; }

    /// Reads the reviews of the given stores at once and merges them (StoreReview::refreshed()).
    QCoro::Task<void> refreshReviews(Apps apps);
    /// Sends a reply; true once the store took it, and the review is then marked replied. A
    /// blank reply or one over the store's limit is refused before sending.
    QCoro::Task<bool> replyToReview(StoreReview review, QString text, Apps apps);

    /// Reads the phased release and the staged rollout of the given apps.
    QCoro::Task<void> refreshRelease(Apps apps);
    /// Applies `change` to the rollout the user confirmed, then reads the rollout again.
    QCoro::Task<ReleaseChange> changePlayRollout(PlayApp app, PlayRollout confirmed, PlayRolloutChange change);
    /// Sets the phased release the user confirmed to `target`, then reads it again.
    QCoro::Task<ReleaseChange> changePhasedRelease(AppStoreApp app, ASCPhasedRelease confirmed,
                                                   ASCPhasedReleaseState target);

Q_SIGNALS:
    void stateChanged();

private:
    ASCService m_appStore;
    GPService m_googlePlay;
    HWService m_appGallery;
    StoreOpsState m_state;
    quint64 m_reviewsGeneration = 0;
    quint64 m_releaseGeneration = 0;
    LivenessGuard m_liveness; // last: the first member gone
};
