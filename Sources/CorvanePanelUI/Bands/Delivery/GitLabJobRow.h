#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One failed job of the latest pipeline.
struct GitLabJobRow {
    Q_GADGET
    QML_VALUE_TYPE(gitLabJobRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    /// The stage and why it failed.
    Q_PROPERTY(QString line MEMBER line CONSTANT FINAL)
    Q_PROPERTY(QString address MEMBER address CONSTANT FINAL)

public:
    QString name;
    QString line;
    QString address;

    friend bool operator==(const GitLabJobRow &, const GitLabJobRow &) = default;
};
