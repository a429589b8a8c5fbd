#pragma once

#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "UpdateNoticeSource.h"

class FirebaseInstallationService;
class RemoteFeatureFlagService;

/// The remote configuration's notice, fetched with this installation's credentials: the
/// credentials first (none is passed on as none), then the notice. Both services must outlive
/// the source; a call pending when the source goes ends with none.
class FirebaseUpdateNoticeSource final : public UpdateNoticeSource
{
public:
    FirebaseUpdateNoticeSource(FirebaseInstallationService &installation, RemoteFeatureFlagService &flags);
    ~FirebaseUpdateNoticeSource() override;

    QCoro::Task<std::optional<AppUpdateInfo>> latestNotice() override;

private:
    FirebaseInstallationService &m_installation;
    RemoteFeatureFlagService &m_flags;
    LivenessGuard m_liveness; ///< last: ends first
};
