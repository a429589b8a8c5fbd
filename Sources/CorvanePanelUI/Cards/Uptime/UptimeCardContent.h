#pragma once

#include "UptimeCardSummary.h"
#include "UptimeSiteRow.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the uptime card shows at one moment.
struct UptimeCardContent {
    Q_GADGET
    QML_VALUE_TYPE(uptimeCardContent)
    /// "empty", "loading" or "data".
    Q_PROPERTY(QString content MEMBER content CONSTANT FINAL)
    Q_PROPERTY(int downCount MEMBER downCount CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    /// Trouble first: down, certificate due soon, healthy, not checked yet.
    Q_PROPERTY(QList<UptimeSiteRow> rows MEMBER rows CONSTANT FINAL)
    Q_PROPERTY(UptimeCardSummary summary MEMBER summary CONSTANT FINAL)

public:
    QString content;
    int downCount = 0;
    bool busy = false;
    QList<UptimeSiteRow> rows;
    UptimeCardSummary summary;

    friend bool operator==(const UptimeCardContent &, const UptimeCardContent &) = default;
};
