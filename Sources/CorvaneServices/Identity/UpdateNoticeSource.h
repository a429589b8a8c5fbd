#pragma once

#include "CorvaneModels/App/AppUpdateInfo.h"

#include <QCoro/QCoroTask>

#include <optional>

/// Where the model's update checks learn of the newest release. Every failure (no
/// configuration, no network, a refused or malformed reply) is none; the caller words it.
class UpdateNoticeSource
{
public:
    virtual ~UpdateNoticeSource();
    UpdateNoticeSource(const UpdateNoticeSource &) = delete;
    UpdateNoticeSource &operator=(const UpdateNoticeSource &) = delete;

    /// The newest release on offer, or none.
    virtual QCoro::Task<std::optional<AppUpdateInfo>> latestNotice() = 0;

protected:
    UpdateNoticeSource() = default;
};
