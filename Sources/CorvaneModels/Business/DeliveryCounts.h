#pragma once

#include <QtCore/qglobal.h>

#include <optional>

/// The open-work counts the delivery cards show. Each count is absent when it was not
/// established: its provider is not connected, its request failed, or there was more work
/// than the paging limit can count.
struct DeliveryCounts {
    std::optional<qint64> githubPRs;           ///< open pull requests authored by the user
    std::optional<qint64> githubIssues;        ///< open issues assigned to the user
    std::optional<qint64> githubNotifications; ///< entries of the user's notification list
    std::optional<qint64> gitlabMRs;           ///< open merge requests assigned to the user
    std::optional<qint64> gitlabReviews;       ///< open merge requests the user reviews
    std::optional<qint64> gitlabAuthoredMRs;   ///< open merge requests the user created
    std::optional<qint64> gitlabIssues;        ///< open issues assigned to the user
    std::optional<qint64> jiraIssues;          ///< assigned Jira issues not in a Done status

    /// True when no count is present.
    [[nodiscard]] bool isEmpty() const
    {
        return !githubPRs && !githubIssues && !githubNotifications && !gitlabMRs && !gitlabReviews
            && !gitlabAuthoredMRs && !gitlabIssues && !jiraIssues;
    }

    friend bool operator==(const DeliveryCounts &, const DeliveryCounts &) = default;
};
