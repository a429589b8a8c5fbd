#pragma once

#include "CorvaneModels/Information/WeatherSnapshot.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Location/ForwardGeocoder.h"
#include "ForecastResponse.h"
#include "WeatherServiceOptions.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimeZone>
#include <QtCore/QUrl>

#include <functional>
#include <memory>
#include <optional>

/// Weather forecasts from the Locationforecast API, by coordinates or by city. GUI thread.
///
/// The last good answer is kept for 600 seconds under its place's key (coordinates to two
/// decimals, or city and country in lower case), so the model's frequent calls cost one request
/// per ten minutes and place; a failure leaves it alone. Every failure gives none; a call
/// pending when the service goes ends with none.
///
/// The static functions are pure and run on any thread: the condition codes and the readers
/// of an answer's bytes. How a forecast is shown is the weather feature's (WeatherDisplay).
class WeatherService : public QObject
{
    Q_OBJECT

public:
    using Now = std::function<QDateTime()>;

    /// The current conditions of an answer.
    struct Current {
        double temp = 0; ///< degrees Celsius
        qint64 code = 0; ///< condition code
        double high = 0; ///< of the first 24 entries, degrees Celsius
        double low = 0;  ///< of the first 24 entries, degrees Celsius

        friend bool operator==(const Current &, const Current &) = default;
    };

    /// The first entry's details, each absent when the answer leaves it out.
    struct CurrentDetails {
        std::optional<double> humidity;  ///< percent
        std::optional<double> windSpeed; ///< metres per second

        friend bool operator==(const CurrentDetails &, const CurrentDetails &) = default;
    };

    static constexpr double cacheLifetimeSeconds = 600;
    /// Answers larger than this are refused (a full answer is some 30 KiB).
    static constexpr qint64 maxReplyBytes = 4 * 1024 * 1024;
    static constexpr const char *userAgent = "Corvane/1.0";

    /// `geocoder` finds cities; `now` gives the current time (the model's clock).
    WeatherService(std::unique_ptr<ForwardGeocoder> geocoder, Now now, WeatherServiceOptions options = {},
                   QObject *parent = nullptr);
    ~WeatherService() override;

    /// The forecast at a position in degrees, named `name`; none on any failure. Positions
    /// equal to two decimals are one place, and a fresh entry is given as stored, its name included.
    virtual QCoro::Task<std::optional<WeatherSnapshot>> snapshot(double latitude, double longitude, QString name);
    /// The forecast of a city, found by geocoding "city, country" within the geocoding limit
    /// and named after its locality, else `city`; none on any failure.
    virtual QCoro::Task<std::optional<WeatherSnapshot>> snapshot(QString city, QString country);

    // Condition codes.

    /// The condition code of a forecast symbol code ("lightrainshowers_day" gives 80).
    [[nodiscard]] static qint64 code(QStringView symbol);

    // Requests and keys.

    /// "59.91|10.75": both to two decimals, locale-free.
    [[nodiscard]] static QString coordinateKey(double latitude, double longitude);
    /// "oslo|norway": both lower-cased, locale-free, untrimmed.
    [[nodiscard]] static QString cityKey(QStringView city, QStringView country);
    /// The compact forecast address for a position under `base`; invalid for an unacceptable
    /// base or a position that is not a number.
    [[nodiscard]] static QUrl forecastURL(const QUrl &base, double latitude, double longitude);

    // Readers of an answer: each over its bytes, or over the answer read once.

    [[nodiscard]] static std::optional<Current> parseForecast(QByteArrayView bytes);
    [[nodiscard]] static std::optional<Current> readCurrent(const ForecastResponse &forecast);
    [[nodiscard]] static CurrentDetails parseCurrentDetails(QByteArrayView bytes);
    [[nodiscard]] static CurrentDetails readCurrentDetails(const ForecastResponse &forecast);
    /// Points from an hour before `now` to a day after it, at least `stepHours` apart less a
    /// minute, at most `maxPoints`, in series order.
    [[nodiscard]] static QList<HourPoint> parseHourly(QByteArrayView bytes, const QDateTime &now,
                                                      double stepHours = 3, int maxPoints = 8);
    [[nodiscard]] static QList<HourPoint> readHourly(const ForecastResponse &forecast, const QDateTime &now,
                                                     double stepHours = 3, int maxPoints = 8);
    /// Days of `zone` from the day of `now` on, at most `days`, each with its high, low and the
    /// condition of the entry nearest to its midday.
    [[nodiscard]] static QList<DayPoint> parseDaily(QByteArrayView bytes, const QTimeZone &zone, const QDateTime &now,
                                                    int days = 5);
    [[nodiscard]] static QList<DayPoint> readDaily(const ForecastResponse &forecast, const QTimeZone &zone,
                                                   const QDateTime &now, int days = 5);
    /// The snapshot an answer gives for the place `name`; none without current conditions.
    [[nodiscard]] static std::optional<WeatherSnapshot> readSnapshot(const ForecastResponse &forecast, const QString &name,
                                                                     const QTimeZone &zone, const QDateTime &now);

protected:
    /// For stand-ins that answer without the network; they override both snapshot calls.
    explicit WeatherService(QObject *parent = nullptr);

private:
    struct CacheEntry {
        QString key;
        QDateTime date;
        WeatherSnapshot value;
    };

    [[nodiscard]] std::optional<WeatherSnapshot> freshEntry(const QString &key) const;
    void remember(const QString &key, const std::optional<WeatherSnapshot> &fetched);
    /// One request for a position, without the cache.
    QCoro::Task<std::optional<WeatherSnapshot>> fetch(double latitude, double longitude, QString name);

    std::unique_ptr<ForwardGeocoder> m_geocoder;
    Now m_now;
    WeatherServiceOptions m_options;
    std::optional<CacheEntry> m_cached;
    /// Cancelled when the service goes, which aborts its requests.
    CancellationToken m_stop;
    LivenessGuard m_liveness; ///< last: ends first
};
