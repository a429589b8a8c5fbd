#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>

#include <tuple>

/// A GitLab project the user is a member of, as the project picker lists it.
struct GitLabProject {
    qint64 id = 0;                ///< what the delivery settings store as the followed project
    QString name_with_namespace;  ///< the full name with its groups; the list is sorted by it

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &GitLabProject::id),
                          Json::field("name_with_namespace", &GitLabProject::name_with_namespace)};
    }

    friend bool operator==(const GitLabProject &, const GitLabProject &) = default;
};
