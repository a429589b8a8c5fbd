/*
 * Turns plain QML values, or no arguments at all, into the C++ value types of the delivery views,
 * each wrapped in a QVariant so that a Quick Test can hand it to a view as it is. The methods are
 * static and keep nothing between calls, so they can run in any order and each call gives a fresh
 * value. The counts and the projects follow the caller's input, while the details and the activity
 * page are fixed samples whose texts tests can compare against.
 */
#pragma once

#include "CorvaneModels/Business/DeliveryCounts.h"
#include "CorvaneModels/Business/GitLabDetails.h"
#include "CorvaneModels/Business/GitLabProject.h"
#include "CorvaneServices/Business/DeliveryActivityPage.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

/// Builds for the delivery views' Quick Tests the counts QML cannot make itself.
class DeliveryViewsFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// From { githubPRs, githubIssues, githubNotifications, gitlabMRs, gitlabReviews,
    /// gitlabAuthoredMRs, gitlabIssues, jiraIssues }; a field left out is absent.
    Q_INVOKABLE static QVariant counts(const QVariantMap &fields)
    {
        DeliveryCounts counts;
        // Presence is decided by the key, not by the value: { githubPRs: 0 } gives a count of 0,
        // while {} leaves the field untouched. A value that does not convert to a number still
        // counts as present and reads as 0, and a misspelt key is passed over without a word.
        const auto read = [&](const char *name, std::optional<qint64> &field) {
            const QString key = QString::fromLatin1(name);
            if (fields.contains(key))
                field = fields.value(key).toLongLong();
        };
        read("githubPRs", counts.githubPRs);
        read("githubIssues", counts.githubIssues);
        read("githubNotifications", counts.githubNotifications);
        read("gitlabMRs", counts.gitlabMRs);
        read("gitlabReviews", counts.gitlabReviews);
        read("gitlabAuthoredMRs", counts.gitlabAuthoredMRs);
        read("gitlabIssues", counts.gitlabIssues);
        read("jiraIssues", counts.jiraIssues);
        return QVariant::fromValue(counts);
    }

    /// Details with a failed pipeline (one failed job), one draft review, no issues and one
    /// to-do.
    Q_INVOKABLE static QVariant gitLabDetails()
    {
        GitLabDetails details;
        // Designated initializers must follow the order in which the struct declares its members,
        // so reordering those members breaks these samples. The duration has a fraction, so a view
        // has to round or cut it to show whole seconds.
        details.pipelines = QList<GitLabPipeline>{{.id = 812, .status = QStringLiteral("failed"), .ref = QStringLiteral("main"),
                                                   .sha = QStringLiteral("0123456789ab"),
                                                   .web_url = QStringLiteral("https://gitlab.com/team/app/-/pipelines/812"),
                                                   .duration = 95.9}};
        details.failedJobs = QList<GitLabJob>{{.id = 1, .name = QStringLiteral("lint"), .stage = QStringLiteral("test"),
                                               .status = QStringLiteral("failed"),
                                               .web_url = QStringLiteral("https://gitlab.com/team/app/-/jobs/1"),
                                               .failure_reason = QStringLiteral("script_failure")}};
        // The title carries markup on purpose of display: a text item that interprets rich text
        // would show a bold word instead of the literal tags.
        GitLabWork review{.iid = 4, .project_id = 9, .title = QStringLiteral("Fix the login <b>form</b>"),
                          .web_url = QStringLiteral("https://gitlab.com/team/app/-/merge_requests/4")};
        review.draft = true;
        review.labels = QList<QString>{QStringLiteral("bug"), QStringLiteral("ui")};
        details.reviews = QList<GitLabWork>{review};
        details.issues = QList<GitLabWork>{};
        details.todos = QList<GitLabTodo>{};
        return QVariant::fromValue(details);
    }

    /// A GitHub page of two pull requests (one in progress, one with nothing but a title), or
    /// with `empty` a page without rows; both with a note.
    Q_INVOKABLE static QVariant activityPage(bool empty = false)
    {
        DeliveryActivityPage page;
        // With `empty` the items stay as the page was constructed, but the note below is still
        // set, so a view can be tested with a note and no rows.
        if (!empty)
            page.items = {{.id = QStringLiteral("1"), .title = QStringLiteral("#12 · Fix the <b>login</b> form"),
                           .status = QStringLiteral("in_progress"), .context = QStringLiteral("octo · 3 comments"),
                           .detail = QStringLiteral("bug · ui"), .address = QStringLiteral("https://github.com/o/r/pull/12")},
                          {.id = QStringLiteral("2"), .title = QStringLiteral("#13 · Docs"), .status = QStringLiteral("open"),
                           .context = QString(), .detail = QString(), .address = QStringLiteral("https://github.com/o/r/pull/13")}};
        page.note = QStringLiteral("Showing up to 20 of 2 matches, most recently updated first.");
        return QVariant::fromValue(page);
    }

    /// A loaded project list from [{ id, name }].
    Q_INVOKABLE static QVariant projects(const QVariantList &entries)
    {
        QList<GitLabProject> projects;
        for (const QVariant &entry : entries) {
            const QVariantMap fields = entry.toMap();
            // The braces fill the project by position, id first and then name. Entries keep their
            // order and duplicates stay; a missing id becomes 0 and a missing name an empty
            // string.
            projects.append({fields.value(QStringLiteral("id")).toLongLong(), fields.value(QStringLiteral("name")).toString()});
        }
        return QVariant::fromValue(projects);
    }
};
