/*
 * Maps a deployment status to the translated label shown for it.
 */
#include "CloudflareDeployStatus.h"

#include <QtCore/QCoreApplication>

QString cloudflareDeployStatusLabel(CloudflareDeployStatus status)
{
    switch (status) {
    case CloudflareDeployStatus::success:
        return QCoreApplication::translate("CloudflareDeployStatus", "Live");
    // Both share one label, matching the pair cloudflareIsBuilding accepts; a change to one
    // grouping needs the other changed too.
    case CloudflareDeployStatus::idle:
    case CloudflareDeployStatus::active:
        return QCoreApplication::translate("CloudflareDeployStatus", "Building");
    case CloudflareDeployStatus::failure:
        return QCoreApplication::translate("CloudflareDeployStatus", "Failed");
    case CloudflareDeployStatus::canceled:
        return QCoreApplication::translate("CloudflareDeployStatus", "Canceled");
    case CloudflareDeployStatus::skipped:
        return QCoreApplication::translate("CloudflareDeployStatus", "Skipped");
    }
    // Reached only by a value outside the declared cases, which gets an empty label.
    return {};
}
