#include "FirebaseUpdateNoticeSource.h"

#include "FirebaseInstallationService.h"
#include "RemoteFeatureFlagService.h"

FirebaseUpdateNoticeSource::FirebaseUpdateNoticeSource(FirebaseInstallationService &installation,
                                                       RemoteFeatureFlagService &flags)
    : m_installation(installation)
    , m_flags(flags)
{
}

FirebaseUpdateNoticeSource::~FirebaseUpdateNoticeSource() = default;

QCoro::Task<std::optional<AppUpdateInfo>> FirebaseUpdateNoticeSource::latestNotice()
{
    const LivenessToken alive = m_liveness.token();
    std::optional<InstallationCredentials> credentials = co_await m_installation.installationCredentials();
    if (!alive)
        co_return std::nullopt;
    // Without credentials the notice service sends nothing and answers none itself.
    std::optional<AppUpdateInfo> notice = co_await m_flags.updateInfo(std::move(credentials));
    co_return notice;
}
