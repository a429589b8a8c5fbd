#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <QtQmlIntegration/qqmlintegration.h>

/// One ClickUp task the ClickUp band shows.
struct ClickUpTask {
    Q_GADGET
    QML_VALUE_TYPE(clickUpTask)

public:
    QString id;
    QString name;
    QString status;                    ///< the status name exactly as the service gives it
    std::optional<QString> priority;   ///< "urgent", "high", "normal", "low" in any letter case
    std::optional<QDateTime> dueDate;
    std::optional<double> estimate;    ///< milliseconds
    std::optional<double> spent;       ///< milliseconds tracked
    std::optional<QString> listName;
    QString workspace;                 ///< label of the source the task came from
    QList<QString> tags;
    QString url;

    /// 0 for urgent up to 3 for low; 4 for no or an unknown priority.
    [[nodiscard]] int priorityRank() const;
    [[nodiscard]] bool hasPriority() const { return priorityRank() < 4; }

    friend bool operator==(const ClickUpTask &, const ClickUpTask &) = default;
};

/// True when `a` is shown before `b`: due tasks first by exact due instant, then by priority rank.
/// Use with a stable sort so equal tasks keep the order they were gathered in.
[[nodiscard]] bool clickUpTaskOrder(const ClickUpTask &a, const ClickUpTask &b);
