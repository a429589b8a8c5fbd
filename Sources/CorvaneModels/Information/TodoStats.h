#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The counts the to-do card and its summary show, each over one array of items.
struct TodoStats {
    Q_GADGET
    QML_VALUE_TYPE(todoStats)
    Q_PROPERTY(int overdue MEMBER overdue CONSTANT FINAL)
    Q_PROPERTY(int today MEMBER today CONSTANT FINAL)
    Q_PROPERTY(int done MEMBER done CONSTANT FINAL)
    Q_PROPERTY(int total MEMBER total CONSTANT FINAL)

public:
    int overdue = 0; ///< open items whose due time has passed
    int today = 0;   ///< open items due later today (or exactly now); never also overdue
    int done = 0;
    int total = 0;

    friend bool operator==(const TodoStats &, const TodoStats &) = default;
};
