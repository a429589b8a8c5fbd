#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One metric tile of the analytics band's overview: today against yesterday.
struct AnalyticsTile {
    Q_GADGET
    QML_VALUE_TYPE(analyticsTile)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString upperTitle MEMBER upperTitle CONSTANT FINAL)
    /// Today's value, compact ("1.2K").
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)
    /// "vs 380 yesterday".
    Q_PROPERTY(QString vs MEMBER vs CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)
    /// Whether the change pill shows: yesterday had a value to compare with.
    Q_PROPERTY(bool hasChange MEMBER hasChange CONSTANT FINAL)
    Q_PROPERTY(bool up MEMBER up CONSTANT FINAL)
    /// The change in whole percent, without its sign ("13%").
    Q_PROPERTY(QString change MEMBER change CONSTANT FINAL)
    /// The bar's fill: today as a fraction of yesterday, at most 1.
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT FINAL)
    Q_PROPERTY(double barOpacity MEMBER barOpacity CONSTANT FINAL)

public:
    QString title;
    QString upperTitle;
    QString value;
    QString vs;
    QString tooltip;
    bool hasChange = false;
    bool up = false;
    QString change;
    double fraction = 0;
    double barOpacity = 1;

    friend bool operator==(const AnalyticsTile &, const AnalyticsTile &) = default;
};
