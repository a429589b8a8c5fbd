#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One day of the weather card's forecast, with its range bar.
struct WeatherDayRow {
    Q_GADGET
    QML_VALUE_TYPE(weatherDayRow)
    /// "Today" first, then the short weekday.
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString condition MEMBER condition CONSTANT FINAL)
    Q_PROPERTY(QString low MEMBER low CONSTANT FINAL)
    Q_PROPERTY(QString high MEMBER high CONSTANT FINAL)
    /// Where the bar starts in its track, in pixels.
    Q_PROPERTY(double barOffset MEMBER barOffset CONSTANT FINAL)
    /// The bar's length in its track, in pixels; at least 4.
    Q_PROPERTY(double barWidth MEMBER barWidth CONSTANT FINAL)

public:
    QString label;
    QString symbol;
    QString condition;
    QString low;
    QString high;
    double barOffset = 0;
    double barWidth = 0;

    friend bool operator==(const WeatherDayRow &, const WeatherDayRow &) = default;
};
