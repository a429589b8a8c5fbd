#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

/// Small Locationforecast answers for the weather tests, and the recorded full one.
namespace WeatherForecastFixture {

/// One entry: an empty `time` leaves the key out; an empty symbol leaves its period out.
struct Entry {
    QString time;
    double temp = 0;
    QString oneHour;
    QString sixHours;
};

inline QString at(const QDateTime &instant)
{
    return instant.toUTC().toString(Qt::ISODate);
}

inline QJsonObject period(const QString &symbol)
{
    return QJsonObject{{QStringLiteral("summary"), QJsonObject{{QStringLiteral("symbol_code"), symbol}}}};
}

inline QByteArray answer(const QList<Entry> &entries)
{
    QJsonArray series;
    for (const Entry &entry : entries) {
        QJsonObject data{{QStringLiteral("instant"),
                          QJsonObject{{QStringLiteral("details"),
                                       QJsonObject{{QStringLiteral("air_temperature"), entry.temp}}}}}};
        if (!entry.oneHour.isEmpty())
            data.insert(QStringLiteral("next_1_hours"), period(entry.oneHour));
        if (!entry.sixHours.isEmpty())
            data.insert(QStringLiteral("next_6_hours"), period(entry.sixHours));
        QJsonObject object{{QStringLiteral("data"), data}};
        if (!entry.time.isEmpty())
            object.insert(QStringLiteral("time"), entry.time);
        series.append(object);
    }
    const QJsonObject document{{QStringLiteral("type"), QStringLiteral("Feature")},
                               {QStringLiteral("properties"), QJsonObject{{QStringLiteral("timeseries"), series}}}};
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

/// A full compact answer for Oslo: 60 hourly entries from 2024-06-01 10:00 UTC, then six-hourly,
/// 90 in all; the last has no periods.
inline QByteArray recordedOslo()
{
    QFile file(QStringLiteral(CORVANE_TEST_DATA_DIR "/weather/compact-oslo.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing weather fixture");
    return file.readAll();
}

} // namespace WeatherForecastFixture
