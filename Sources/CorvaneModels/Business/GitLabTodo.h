#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>

#include <tuple>

/// One pending GitLab to-do item of the user.
struct GitLabTodo {
    qint64 id = 0;
    QString body;
    QString target_type; ///< the kind of object it points at, as sent
    QString target_url;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &GitLabTodo::id), Json::field("body", &GitLabTodo::body),
                          Json::field("target_type", &GitLabTodo::target_type),
                          Json::field("target_url", &GitLabTodo::target_url)};
    }

    friend bool operator==(const GitLabTodo &, const GitLabTodo &) = default;
};
