#pragma once

#include <QtCore/QString>

/// One selectable Cloudflare account, Pages project or zone.
struct CloudflareOption {
    QString id;   ///< used in request paths and stored as the selection (a project's name for projects)
    QString name;

    friend bool operator==(const CloudflareOption &, const CloudflareOption &) = default;
};
