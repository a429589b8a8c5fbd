#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One ClickUp workspace of the user (the service calls it a team).
struct ClickUpWorkspace {
    Q_GADGET
    QML_VALUE_TYPE(clickUpWorkspace)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)

public:
    QString id;   ///< decimal number in text form, as the service gives it
    QString name;

    friend bool operator==(const ClickUpWorkspace &, const ClickUpWorkspace &) = default;
};

[[nodiscard]] inline size_t qHash(const ClickUpWorkspace &workspace, size_t seed = 0) noexcept
{
    return qHashMulti(seed, workspace.id, workspace.name);
}
