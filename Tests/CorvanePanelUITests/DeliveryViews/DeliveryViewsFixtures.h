#pragma once

#include "CorvaneModels/Business/DeliveryCounts.h"
#include "CorvaneModels/Business/GitLabProject.h"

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

    /// A loaded project list from [{ id, name }].
    Q_INVOKABLE static QVariant projects(const QVariantList &entries)
    {
        QList<GitLabProject> projects;
        for (const QVariant &entry : entries) {
            const QVariantMap fields = entry.toMap();
            projects.append({fields.value(QStringLiteral("id")).toLongLong(), fields.value(QStringLiteral("name")).toString()});
        }
        return QVariant::fromValue(std::optional<QList<GitLabProject>>(projects));
    }
};
