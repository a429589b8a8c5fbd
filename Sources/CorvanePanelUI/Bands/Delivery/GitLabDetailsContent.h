#pragma once

#include "GitLabDetailsRow.h"
#include "GitLabJobRow.h"
#include "GitLabPipelineSummary.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The GitLab details' enumerations, known to QML as `GitLabDetailsContent` beside the value
/// type `gitLabDetailsContent`.
class GitLabDetailsContentEnums : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GitLabDetailsContent)
    QML_UNCREATABLE("Only the enumerations of GitLabDetailsContent values.")

public:
    /// What a tab's scroll area holds: the line while a refresh runs, the way to choose a project,
    /// a message, the latest pipeline or rows; nothing without a state.
    enum class Kind { NoContent, Progress, ChooseProject, Message, Pipeline, Rows };
    Q_ENUM(Kind)
};

/// What the scroll area of one tab of the GitLab details view holds.
struct GitLabDetailsContent {
    Q_GADGET
    QML_VALUE_TYPE(gitLabDetailsContent)
    /// A GitLabDetailsContent.Kind; see below.
    Q_PROPERTY(int kind READ qmlKind CONSTANT FINAL)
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
    using Kind = GitLabDetailsContentEnums::Kind;

    Kind kind = Kind::NoContent;
    QString message;
    bool secondary = false;
    GitLabPipelineSummary pipeline;
    QString jobsMessage;
    QList<GitLabJobRow> jobs;
    QList<GitLabDetailsRow> rows;
    QString emptyText;
    QString footer;

    // The enumerations as numbers for QML, compared with `GitLabDetailsContent.Value`: Qt 6.4's compiled
    // bindings read no enumeration-typed property of a value type.
    [[nodiscard]] int qmlKind() const { return int(kind); }

    friend bool operator==(const GitLabDetailsContent &, const GitLabDetailsContent &) = default;
};
