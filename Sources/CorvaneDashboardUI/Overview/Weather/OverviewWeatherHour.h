/*
 * Carries one weather hour to QML as a plain value of three strings, and registers a list of such
 * values as a sequence that QML can index and iterate.
 */
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One hour of the Overview's weather card.
struct OverviewWeatherHour {
    Q_GADGET
    QML_VALUE_TYPE(overviewWeatherHour)
    Q_PROPERTY(QString hour MEMBER hour CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// In the user's unit: "22°".
    Q_PROPERTY(QString temperature MEMBER temperature CONSTANT FINAL)

public:
    QString hour;
    QString symbol;
    QString temperature;

    // Compares all three strings, so two hours are equal only when every text is.
    friend bool operator==(const OverviewWeatherHour &, const OverviewWeatherHour &) = default;
};

struct OverviewWeatherHourSequence {
    Q_GADGET
    QML_FOREIGN(QList<OverviewWeatherHour>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(OverviewWeatherHour)
};
