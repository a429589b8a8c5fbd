#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>

#include <optional>
#include <tuple>

/// One CI pipeline of a GitLab project.
struct GitLabPipeline {
    qint64 id = 0;
    QString status; ///< the server's status word, unchanged
    QString ref;    ///< the branch or tag it ran for
    QString sha;
    QString web_url;
    std::optional<double> duration; ///< run time in seconds

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &GitLabPipeline::id), Json::field("status", &GitLabPipeline::status),
                          Json::field("ref", &GitLabPipeline::ref), Json::field("sha", &GitLabPipeline::sha),
                          Json::field("web_url", &GitLabPipeline::web_url),
                          Json::field("duration", &GitLabPipeline::duration)};
    }

    friend bool operator==(const GitLabPipeline &, const GitLabPipeline &) = default;
};
