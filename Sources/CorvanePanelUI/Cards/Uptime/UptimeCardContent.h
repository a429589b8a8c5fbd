#pragma once

#include "UptimeCardSummary.h"
#include "UptimeKinds.h"
#include "UptimeSiteRow.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the uptime card shows at one moment.
struct UptimeCardContent {
    Q_GADGET
    QML_VALUE_TYPE(uptimeCardContent)
    /// The body, an UptimeKinds.Body. Read as a number: Qt 6.4's compiled bindings fail on a value type's
    /// property of an enumeration type; views compare it with the enumeration's names.
    Q_PROPERTY(int body READ bodyValue CONSTANT FINAL)
    Q_PROPERTY(int downCount MEMBER downCount CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    /// Trouble first: down, certificate due soon, healthy, not checked yet.
    Q_PROPERTY(QList<UptimeSiteRow> rows MEMBER rows CONSTANT FINAL)
    Q_PROPERTY(UptimeCardSummary summary MEMBER summary CONSTANT FINAL)

public:
    UptimeKinds::Body body = UptimeKinds::Empty;
    int downCount = 0;
    bool busy = false;
    QList<UptimeSiteRow> rows;
    UptimeCardSummary summary;

    [[nodiscard]] int bodyValue() const { return body; }

    friend bool operator==(const UptimeCardContent &, const UptimeCardContent &) = default;
};
