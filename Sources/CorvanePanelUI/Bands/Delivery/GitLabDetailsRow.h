#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One review, issue or to-do of the GitLab details view.
struct GitLabDetailsRow {
    Q_GADGET
    QML_VALUE_TYPE(gitLabDetailsRow)
    /// Whether it is a review, with an approval button.
    Q_PROPERTY(bool reviewRow MEMBER reviewRow CONSTANT FINAL)
    /// A review's project. A number as QML holds it: GitLab's identifiers stay far below 2^53.
    Q_PROPERTY(double projectID MEMBER projectID CONSTANT FINAL)
    /// A review's number within its project.
    Q_PROPERTY(double iid MEMBER iid CONSTANT FINAL)
    /// A review's approval button title.
    Q_PROPERTY(QString approval MEMBER approval CONSTANT FINAL)
    /// Whether a review's approval check runs.
    Q_PROPERTY(bool checking MEMBER checking CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString address MEMBER address CONSTANT FINAL)
    Q_PROPERTY(bool draft MEMBER draft CONSTANT FINAL)
    Q_PROPERTY(bool conflicts MEMBER conflicts CONSTANT FINAL)
    /// Joined with " · ".
    Q_PROPERTY(QString labels MEMBER labels CONSTANT FINAL)
    Q_PROPERTY(QString milestone MEMBER milestone CONSTANT FINAL)
    Q_PROPERTY(QString due MEMBER due CONSTANT FINAL)
    /// A to-do's target type.
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT FINAL)

public:
    bool reviewRow = false;
    double projectID = 0;
    double iid = 0;
    QString approval;
    bool checking = false;
    QString title;
    QString address;
    bool draft = false;
    bool conflicts = false;
    QString labels;
    QString milestone;
    QString due;
    QString subtitle;

    friend bool operator==(const GitLabDetailsRow &, const GitLabDetailsRow &) = default;
};
