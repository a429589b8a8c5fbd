#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One hour of the weather card's strip.
struct WeatherHourCell {
    Q_GADGET
    QML_VALUE_TYPE(weatherHourCell)
    /// "Now" first, then the hour.
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString condition MEMBER condition CONSTANT FINAL)
    /// In the user's unit: "22°".
    Q_PROPERTY(QString temperature MEMBER temperature CONSTANT FINAL)

public:
    QString label;
    QString symbol;
    QString condition;
    QString temperature;

    friend bool operator==(const WeatherHourCell &, const WeatherHourCell &) = default;
};
