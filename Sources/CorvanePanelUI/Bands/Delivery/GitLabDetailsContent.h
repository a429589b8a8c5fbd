#pragma once

#include "GitLabDetailsRow.h"
#include "GitLabJobRow.h"
#include "GitLabPipelineSummary.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the scroll area of one tab of the GitLab details view holds.
struct GitLabDetailsContent {
    Q_GADGET
    QML_VALUE_TYPE(gitLabDetailsContent)
    /// "progress" while a refresh runs, "chooseProject", "message", "pipeline" or "rows"; empty without a state.
    Q_PROPERTY(QString kind MEMBER kind CONSTANT FINAL)
    /// The text of progress, chooseProject and message.
    Q_PROPERTY(QString message MEMBER message CONSTANT FINAL)
    /// Whether a message is told in the secondary colour.
    Q_PROPERTY(bool secondary MEMBER secondary CONSTANT FINAL)
    Q_PROPERTY(GitLabPipelineSummary pipeline MEMBER pipeline CONSTANT FINAL)
    /// Why no failed job is listed; empty when there are some.
    Q_PROPERTY(QString jobsMessage MEMBER jobsMessage CONSTANT FINAL)
    Q_PROPERTY(QList<GitLabJobRow> jobs MEMBER jobs CONSTANT FINAL)
    Q_PROPERTY(QList<GitLabDetailsRow> rows MEMBER rows CONSTANT FINAL)
    /// Shown in place of no rows.
    Q_PROPERTY(QString emptyText MEMBER emptyText CONSTANT FINAL)
    Q_PROPERTY(QString footer MEMBER footer CONSTANT FINAL)

public:
    QString kind;
    QString message;
    bool secondary = false;
    GitLabPipelineSummary pipeline;
    QString jobsMessage;
    QList<GitLabJobRow> jobs;
    QList<GitLabDetailsRow> rows;
    QString emptyText;
    QString footer;

    friend bool operator==(const GitLabDetailsContent &, const GitLabDetailsContent &) = default;
};
