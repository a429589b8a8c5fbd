#pragma once

#include "CloudflareDeployStatus.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// The newest production deployment of a Pages project.
struct CloudflareDeployment {
    std::optional<QUrl> url;
    CloudflareDeployStatus status = CloudflareDeployStatus::active;
    QString stage;
    QDateTime createdOn;
    std::optional<QString> branch;
    std::optional<QString> commitMessage; ///< its first non-empty line

    friend bool operator==(const CloudflareDeployment &, const CloudflareDeployment &) = default;
};
