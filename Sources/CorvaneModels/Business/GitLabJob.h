#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>

#include <optional>
#include <tuple>

/// One job of a GitLab pipeline.
struct GitLabJob {
    qint64 id = 0;
    QString name;
    QString stage;
    QString status; ///< the server's status word, unchanged
    QString web_url;
    std::optional<QString> failure_reason; ///< the server's reason word for a failure

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &GitLabJob::id), Json::field("name", &GitLabJob::name),
                          Json::field("stage", &GitLabJob::stage), Json::field("status", &GitLabJob::status),
                          Json::field("web_url", &GitLabJob::web_url),
                          Json::field("failure_reason", &GitLabJob::failure_reason)};
    }

    friend bool operator==(const GitLabJob &, const GitLabJob &) = default;
};
