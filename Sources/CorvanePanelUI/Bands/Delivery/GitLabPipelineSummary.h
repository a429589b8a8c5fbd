#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// The followed project's latest pipeline as the GitLab details view shows it.
struct GitLabPipelineSummary {
    Q_GADGET
    QML_VALUE_TYPE(gitLabPipelineSummary)
    /// The status, titled.
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// The symbol's colour by the status: green for success, red for failed, else white.
    Q_PROPERTY(QColor tone MEMBER tone CONSTANT FINAL)
    /// "#<id> · <ref>".
    Q_PROPERTY(QString heading MEMBER heading CONSTANT FINAL)
    Q_PROPERTY(QString commit MEMBER commit CONSTANT FINAL)
    /// Empty without a duration.
    Q_PROPERTY(QString duration MEMBER duration CONSTANT FINAL)
    Q_PROPERTY(QString address MEMBER address CONSTANT FINAL)

public:
    QString title;
    QString symbol;
    QColor tone;
    QString heading;
    QString commit;
    QString duration;
    QString address;

    friend bool operator==(const GitLabPipelineSummary &, const GitLabPipelineSummary &) = default;
};
