#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <optional>
#include <tuple>

/// The members of a Locationforecast "compact" answer that the weather client reads; every
/// other member is ignored. A required member missing or null, or any member of the wrong
/// type, makes the whole answer unreadable.
struct ForecastResponse {
    struct Details {
        double airTemperature = 0; ///< degrees Celsius
        std::optional<double> relativeHumidity; ///< percent
        std::optional<double> windSpeed; ///< metres per second

        static constexpr auto jsonFields()
        {
            return std::tuple{Json::field("air_temperature", &Details::airTemperature),
                              Json::field("relative_humidity", &Details::relativeHumidity),
                              Json::field("wind_speed", &Details::windSpeed)};
        }
    };

    struct Instant {
        Details details;

        static constexpr auto jsonFields() { return std::tuple{Json::field("details", &Instant::details)}; }
    };

    struct Summary {
        QString symbolCode;

        static constexpr auto jsonFields() { return std::tuple{Json::field("symbol_code", &Summary::symbolCode)}; }
    };

    /// A forecast period ("next_1_hours", "next_6_hours").
    struct Period {
        Summary summary;

        static constexpr auto jsonFields() { return std::tuple{Json::field("summary", &Period::summary)}; }
    };

    struct DataValue {
        Instant instant;
        std::optional<Period> next1Hours;
        std::optional<Period> next6Hours;

        static constexpr auto jsonFields()
        {
            return std::tuple{Json::field("instant", &DataValue::instant),
                              Json::field("next_1_hours", &DataValue::next1Hours),
                              Json::field("next_6_hours", &DataValue::next6Hours)};
        }
    };

    /// One entry of the series.
    struct TimeSeries {
        std::optional<QString> time;
        DataValue data;
        /// `time` read as an internet date-time; none when missing or unreadable, which keeps
        /// the entry out of every time window.
        std::optional<QDateTime> at;

        static constexpr auto jsonFields()
        {
            return std::tuple{Json::field("time", &TimeSeries::time), Json::field("data", &TimeSeries::data)};
        }
        void jsonDidDecode();
    };

    struct Properties {
        QList<TimeSeries> timeseries;

        static constexpr auto jsonFields() { return std::tuple{Json::field("timeseries", &Properties::timeseries)}; }
    };

    Properties properties;

    static constexpr auto jsonFields() { return std::tuple{Json::field("properties", &ForecastResponse::properties)}; }

    /// `bytes` read as an answer; none when unreadable.
    [[nodiscard]] static std::optional<ForecastResponse> read(QByteArrayView bytes);
};
