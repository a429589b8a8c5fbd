#pragma once

#include "AnalyticsTrendColumn.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The analytics band's trend page: the users of the last seven days.
struct AnalyticsTrend {
    Q_GADGET
    QML_VALUE_TYPE(analyticsTrend)
    Q_PROPERTY(QString total MEMBER total CONSTANT FINAL)
    Q_PROPERTY(QString average MEMBER average CONSTANT FINAL)
    /// The best day's wide weekday; empty when no day had a user.
    Q_PROPERTY(QString best MEMBER best CONSTANT FINAL)
    /// One a day, today last.
    Q_PROPERTY(QList<AnalyticsTrendColumn> columns MEMBER columns CONSTANT FINAL)

public:
    QString total;
    QString average;
    QString best;
    QList<AnalyticsTrendColumn> columns;

    friend bool operator==(const AnalyticsTrend &, const AnalyticsTrend &) = default;
};
