#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One row of a ranked breakdown of the analytics band (channels, pages, countries).
struct AnalyticsRankRow {
    Q_GADGET
    QML_VALUE_TYPE(analyticsRankRow)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    /// The value, compact ("1.2K").
    Q_PROPERTY(QString count MEMBER count CONSTANT FINAL)
    /// Its share of all rows in whole percent ("40%").
    Q_PROPERTY(QString share MEMBER share CONSTANT FINAL)
    /// The same share as a fraction, for the bar behind the row.
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)

public:
    QString symbol;
    QString label;
    QString count;
    QString share;
    double fraction = 0;
    QString tooltip;

    friend bool operator==(const AnalyticsRankRow &, const AnalyticsRankRow &) = default;
};
