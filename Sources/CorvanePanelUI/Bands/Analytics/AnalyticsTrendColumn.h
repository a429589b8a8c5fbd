#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One day's bar of the analytics band's trend page.
struct AnalyticsTrendColumn {
    Q_GADGET
    QML_VALUE_TYPE(analyticsTrendColumn)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)
    /// The bar's height as a fraction of the greatest day's.
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT FINAL)
    /// The abbreviated weekday ("Mon"), or the label as it came when it is no date.
    Q_PROPERTY(QString shortName MEMBER shortName CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)

public:
    QString value;
    double fraction = 0;
    QString shortName;
    QString tooltip;

    friend bool operator==(const AnalyticsTrendColumn &, const AnalyticsTrendColumn &) = default;
};
