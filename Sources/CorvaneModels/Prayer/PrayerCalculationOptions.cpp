#include "PrayerCalculationOptions.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <iterator>

using namespace Qt::StringLiterals;

using Method = PrayerCalculationOptions::Method;
using School = PrayerCalculationOptions::School;
using HighLatitude = PrayerCalculationOptions::HighLatitude;

namespace {

// The enumerators carry their raw values, so each row's raw value is checked against them.
template <typename Row, std::size_t N>
constexpr bool rawValuesMatchCases(const Row (&rows)[N])
{
    for (const Row &row : rows) {
        if (static_cast<int>(row.value) != row.raw)
            return false;
    }
    return true;
}

constexpr EnumTable<Method>::Row methodRows[] = {
    {Method::automatic, -1, CORVANE_TR_NOOP("Automatic · nearest authority")},
    {Method::jafari, 0, CORVANE_TR_NOOP("Shia Ithna-Ashari · Qum")},
    {Method::karachi, 1, CORVANE_TR_NOOP("University of Islamic Sciences · Karachi")},
    {Method::northAmerica, 2, CORVANE_TR_NOOP("ISNA · North America")},
    {Method::muslimWorldLeague, 3, CORVANE_TR_NOOP("Muslim World League")},
    {Method::makkah, 4, CORVANE_TR_NOOP("Umm Al-Qura · Makkah")},
    {Method::egypt, 5, CORVANE_TR_NOOP("Egyptian General Authority of Survey")},
    {Method::tehran, 7, CORVANE_TR_NOOP("University of Tehran")},
    {Method::gulf, 8, CORVANE_TR_NOOP("Gulf Region")},
    {Method::kuwait, 9, CORVANE_TR_NOOP("Kuwait")},
    {Method::qatar, 10, CORVANE_TR_NOOP("Qatar")},
    {Method::singapore, 11, CORVANE_TR_NOOP("MUIS · Singapore")},
    {Method::france, 12, CORVANE_TR_NOOP("UOIF · France")},
    {Method::turkey, 13, CORVANE_TR_NOOP("Diyanet · Turkey (experimental)")},
    {Method::russia, 14, CORVANE_TR_NOOP("Spiritual Administration · Russia")},
    {Method::moonsighting, 15, CORVANE_TR_NOOP("Moonsighting Committee Worldwide")},
    {Method::dubai, 16, CORVANE_TR_NOOP("Dubai (experimental)")},
    {Method::jakim, 17, CORVANE_TR_NOOP("JAKIM calculation")},
    {Method::tunisia, 18, CORVANE_TR_NOOP("Tunisia")},
    {Method::algeria, 19, CORVANE_TR_NOOP("Algeria")},
    {Method::indonesia, 20, CORVANE_TR_NOOP("Kemenag · Indonesia")},
    {Method::morocco, 21, CORVANE_TR_NOOP("Morocco")},
    {Method::portugal, 22, CORVANE_TR_NOOP("Comunidade Islamica de Lisboa")},
    {Method::jordan, 23, CORVANE_TR_NOOP("Ministry of Awqaf · Jordan")},
};

constexpr EnumTable<School>::Row schoolRows[] = {
    {School::standard, 0, CORVANE_TR_NOOP("Shafi‘i, Maliki, Hanbali")},
    {School::hanafi, 1, CORVANE_TR_NOOP("Hanafi")},
};

constexpr EnumTable<HighLatitude>::Row highLatitudeRows[] = {
    {HighLatitude::middleOfNight, 1, CORVANE_TR_NOOP("Middle of the night")},
    {HighLatitude::oneSeventh, 2, CORVANE_TR_NOOP("One seventh of the night")},
    {HighLatitude::angleBased, 3, CORVANE_TR_NOOP("Angle-based")},
};

static_assert(std::size(methodRows) == EnumTable<Method>::count && rawValuesMatchCases(methodRows));
static_assert(std::size(schoolRows) == EnumTable<School>::count && rawValuesMatchCases(schoolRows));
static_assert(std::size(highLatitudeRows) == EnumTable<HighLatitude>::count
              && rawValuesMatchCases(highLatitudeRows));

} // namespace

constinit const EnumTable<Method>::Row (&EnumTable<Method>::entries)[EnumTable<Method>::count] = methodRows;
constinit const EnumTable<School>::Row (&EnumTable<School>::entries)[EnumTable<School>::count] = schoolRows;
constinit const EnumTable<HighLatitude>::Row (&EnumTable<HighLatitude>::entries)[EnumTable<HighLatitude>::count] =
    highLatitudeRows;

QString PrayerCalculationOptions::cacheKey() const
{
    return u"%1|%2|%3"_s.arg(toRaw(method)).arg(toRaw(school)).arg(toRaw(highLatitude));
}

QString PrayerCalculationOptions::title(Method method)
{
    return localized(enumRow(method).title);
}

QString PrayerCalculationOptions::title(School school)
{
    return localized(enumRow(school).title);
}

QString PrayerCalculationOptions::title(HighLatitude highLatitude)
{
    return localized(enumRow(highLatitude).title);
}
