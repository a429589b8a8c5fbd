#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <tuple>

/// One GitLab merge request or issue; the fields one kind does not carry are absent.
struct GitLabWork {
    struct Milestone {
        QString title;

        static constexpr auto jsonFields() { return std::tuple{Json::field("title", &Milestone::title)}; }

        friend bool operator==(const Milestone &, const Milestone &) = default;
    };

    qint64 id = 0;         ///< global id
    qint64 iid = 0;        ///< number within its project
    qint64 project_id = 0;
    QString title;
    QString web_url;
    std::optional<bool> draft;
    std::optional<bool> has_conflicts;
    std::optional<QList<QString>> labels;
    std::optional<Milestone> milestone;
    std::optional<QString> due_date; ///< as the server sent it, not read as a date

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &GitLabWork::id), Json::field("iid", &GitLabWork::iid),
                          Json::field("project_id", &GitLabWork::project_id),
                          Json::field("title", &GitLabWork::title), Json::field("web_url", &GitLabWork::web_url),
                          Json::field("draft", &GitLabWork::draft),
                          Json::field("has_conflicts", &GitLabWork::has_conflicts),
                          Json::field("labels", &GitLabWork::labels),
                          Json::field("milestone", &GitLabWork::milestone),
                          Json::field("due_date", &GitLabWork::due_date)};
    }

    /// How a merge request's approval check is kept: "<project id>/<iid>", one per merge
    /// request on a server.
    [[nodiscard]] static QString approvalKey(qint64 projectID, qint64 iid)
    {
        return QString::number(projectID) + u'/' + QString::number(iid);
    }

    friend bool operator==(const GitLabWork &, const GitLabWork &) = default;
};
