#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One entry of the GitLab project menu: a project's identifier (0 for "Choose a project") and
/// its label.
struct GitLabProjectOption {
    Q_GADGET
    QML_VALUE_TYPE(gitLabProjectOption)
    Q_PROPERTY(qint64 value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)

public:
    qint64 value = 0;
    QString label;

    friend bool operator==(const GitLabProjectOption &, const GitLabProjectOption &) = default;
};

struct GitLabProjectOptionSequence {
    Q_GADGET
    QML_FOREIGN(QList<GitLabProjectOption>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(GitLabProjectOption)
};
