#pragma once

// RawEnum.h brings Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include "CorvanePlatform/Json/RawEnum.h"
#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

#include <tuple>

/// How calculated prayer times are computed, stored under "prayerCalculation". The raw values
/// are the prayer-times service's own identifiers for method, school and latitude adjustment.
struct PrayerCalculationOptions {
    /// The calculation authority; there is no method 6.
    enum class Method {
        automatic = -1, ///< the provider picks the nearest authority
        jafari = 0,
        karachi = 1,
        northAmerica = 2,
        muslimWorldLeague = 3,
        makkah = 4,
        egypt = 5,
        tehran = 7,
        gulf = 8,
        kuwait = 9,
        qatar = 10,
        singapore = 11,
        france = 12,
        turkey = 13,
        russia = 14,
        moonsighting = 15,
        dubai = 16,
        jakim = 17,
        tunisia = 18,
        algeria = 19,
        indonesia = 20,
        morocco = 21,
        portugal = 22,
        jordan = 23,
    };

    /// The school that sets the afternoon prayer.
    enum class School {
        standard = 0,
        hanafi = 1,
    };

    /// The rule for places at high latitude.
    enum class HighLatitude {
        middleOfNight = 1,
        oneSeventh = 2,
        angleBased = 3,
    };

    Method method = Method::automatic;
    School school = School::standard;
    HighLatitude highLatitude = HighLatitude::angleBased;

    /// "method|school|highLatitude" as decimal raw values; "-1|0|3" for the defaults. Keys
    /// every cached schedule, so a schedule is reused only for the same options.
    [[nodiscard]] QString cacheKey() const;

    /// The English title through the localisation lookup.
    [[nodiscard]] static QString title(Method method);
    [[nodiscard]] static QString title(School school);
    [[nodiscard]] static QString title(HighLatitude highLatitude);

    /// All three members are written and all three are required.
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("method", &PrayerCalculationOptions::method),
                          Json::field("school", &PrayerCalculationOptions::school),
                          Json::field("highLatitude", &PrayerCalculationOptions::highLatitude)};
    }

    friend bool operator==(const PrayerCalculationOptions &, const PrayerCalculationOptions &) = default;
};

/// The rows, in listing order, hold each case's raw value and English title; they are
/// defined in PrayerCalculationOptions.cpp so the titles stay out of every includer.
template <>
struct EnumTable<PrayerCalculationOptions::Method> {
    struct Row {
        PrayerCalculationOptions::Method value;
        int raw;
        const char *title;
    };
    static constexpr qsizetype count = 24;
    static const Row (&entries)[count];
};

template <>
struct EnumTable<PrayerCalculationOptions::School> {
    struct Row {
        PrayerCalculationOptions::School value;
        int raw;
        const char *title;
    };
    static constexpr qsizetype count = 2;
    static const Row (&entries)[count];
};

template <>
struct EnumTable<PrayerCalculationOptions::HighLatitude> {
    struct Row {
        PrayerCalculationOptions::HighLatitude value;
        int raw;
        const char *title;
    };
    static constexpr qsizetype count = 3;
    static const Row (&entries)[count];
};

[[nodiscard]] inline size_t qHash(PrayerCalculationOptions::Method method, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(method), seed);
}

[[nodiscard]] inline size_t qHash(PrayerCalculationOptions::School school, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(school), seed);
}

[[nodiscard]] inline size_t qHash(PrayerCalculationOptions::HighLatitude highLatitude, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(highLatitude), seed);
}
