#pragma once

#include "AnalyticsRankRow.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtQmlIntegration/qqmlintegration.h>

/// A ranked breakdown page of the analytics band: its first five rows.
struct AnalyticsRank {
    Q_GADGET
    QML_VALUE_TYPE(analyticsRank)
    /// Whether the breakdown had no row at all.
    Q_PROPERTY(bool empty MEMBER empty CONSTANT FINAL)
    Q_PROPERTY(QList<AnalyticsRankRow> rows MEMBER rows CONSTANT FINAL)

public:
    bool empty = true;
    QList<AnalyticsRankRow> rows;

    friend bool operator==(const AnalyticsRank &, const AnalyticsRank &) = default;
};
