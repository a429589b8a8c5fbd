#include "WeatherCardModel.h"

#include "CorvaneFeatures/Weather/WeatherDisplay.h"
#include "CorvanePanelUI/Cards/CardRefreshHelp.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A day row's fixed parts: label, symbol, low and high, and the gaps between its five parts.
constexpr double dayRowTexts = 38 + 16 + 26 + 26 + 4 * 6;

} // namespace

void WeatherCardModel::setWidth(double width)
{
    if (m_width == width)
        return;
    m_width = width;
    refresh();
}

void WeatherCardModel::setHeight(double height)
{
    if (m_height == height)
        return;
    m_height = height;
    refresh();
}

bool WeatherCardModel::fahrenheit() const
{
    const WeatherState *state = m_state.get();
    return state && state->weatherUsesFahrenheit();
}

void WeatherCardModel::recompute()
{
    const WeatherState *state = m_state.get();
    const LocationState *location = m_location.get();
    m_weather = state ? state->weather() : std::nullopt;
    m_hasPlace = (state && !state->weatherCity().isEmpty())
                 || (location && (!location->city().isEmpty() || location->useCurrentLocation()));
    const QLocale locale;
    const bool inFahrenheit = fahrenheit();
    m_hours = m_weather ? hours(*m_weather, roomy() ? 6 : 4, inFahrenheit, locale) : QList<WeatherHourCell>();
    int dayCount = 0;
    switch (layout()) {
    case Tall:
        dayCount = 3;
        break;
    case Large:
        dayCount = roomy() ? 5 : 4;
        break;
    case Small:
    case Wide:
        break;
    }
    m_days = m_weather ? days(*m_weather, dayCount, inFahrenheit, dayTrackWidth(), locale) : QList<WeatherDayRow>();
}

WeatherCardModel::Layout WeatherCardModel::layoutFor(double width, double height)
{
    if (width < 200)
        return height < 150 ? Small : Tall;
    return height < 150 ? Wide : Large;
}

double WeatherCardModel::trackWidthFor(double width)
{
    return std::max(2.0, width - dayRowTexts);
}

QString WeatherCardModel::temperature(double celsius, bool fahrenheit)
{
    return degrees(int(WeatherDisplay::displayTemp(celsius, fahrenheit)));
}

QString WeatherCardModel::degrees(int shown)
{
    return tr("%1°").arg(shown);
}

int WeatherCardModel::currentDegrees() const
{
    return m_weather ? static_cast<int>(WeatherDisplay::displayTemp(m_weather->tempC, fahrenheit())) : 0;
}

QString WeatherCardModel::symbol() const
{
    return m_weather ? WeatherDisplay::symbol(m_weather->code) : QString();
}

QString WeatherCardModel::condition() const
{
    return m_weather ? WeatherDisplay::condition(m_weather->code) : QString();
}

QString WeatherCardModel::city() const
{
    return m_weather ? m_weather->city : QString();
}

QString WeatherCardModel::rangeText() const
{
    if (!m_weather)
        return {};
    return tr("H %1°  L %2°")
        .arg(WeatherDisplay::displayTemp(m_weather->highC, fahrenheit()))
        .arg(WeatherDisplay::displayTemp(m_weather->lowC, fahrenheit()));
}

QString WeatherCardModel::humidityText() const
{
    if (!m_weather || !m_weather->humidity)
        return {};
    return QString::number(qint64(std::round(*m_weather->humidity))) + u'%';
}

QString WeatherCardModel::windText() const
{
    if (!m_weather || !m_weather->windSpeed)
        return {};
    return windSpeedText(*m_weather->windSpeed, fahrenheit());
}

QString WeatherCardModel::refreshHelp(const QDateTime &now) const
{
    const WeatherState *state = m_state.get();
    return CardRefreshHelp::text(state ? state->weatherUpdatedAt() : std::nullopt, false, now);
}

QString WeatherCardModel::windSpeedText(double metresPerSecond, bool fahrenheit)
{
    if (fahrenheit)
        return QString::number(qint64(std::round(metresPerSecond * 2.237))) + u" mph"_s;
    return QString::number(qint64(std::round(metresPerSecond * 3.6))) + u" km/h"_s;
}

QList<WeatherHourCell> WeatherCardModel::hours(const WeatherSnapshot &weather, int count, bool fahrenheit,
                                               const QLocale &locale)
{
    // The hour alone, with the day period where the locale writes one.
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    const QString hourFormat = shortTime.contains(u"ap"_s, Qt::CaseInsensitive) ? u"h AP"_s : u"HH"_s;
    QList<WeatherHourCell> cells;
    const qsizetype shown = std::min<qsizetype>(std::max(count, 0), weather.hourly.size());
    for (qsizetype i = 0; i < shown; ++i) {
        const HourPoint &point = weather.hourly.at(i);
        cells.append({
            .label = i == 0 ? tr("Now") : locale.toString(point.time.toLocalTime(), hourFormat),
            .symbol = WeatherDisplay::symbol(point.code),
            .condition = WeatherDisplay::condition(point.code),
            .temperature = temperature(point.tempC, fahrenheit),
        });
    }
    return cells;
}

QList<WeatherDayRow> WeatherCardModel::days(const WeatherSnapshot &weather, int count, bool fahrenheit,
                                            double trackWidth, const QLocale &locale)
{
    if (!weather.daily)
        return {};
    const QList<DayPoint> &all = *weather.daily;
    const QList<DayPoint> shown = all.mid(0, std::min<qsizetype>(std::max(count, 0), all.size()));
    double scaleLow = 0;
    double scaleHigh = 1;
    if (!shown.isEmpty()) {
        scaleLow = std::min_element(shown.cbegin(), shown.cend(), [](const DayPoint &a, const DayPoint &b) {
                       return a.lowC < b.lowC;
                   })->lowC;
        scaleHigh = std::max_element(shown.cbegin(), shown.cend(), [](const DayPoint &a, const DayPoint &b) {
                        return a.highC < b.highC;
                    })->highC;
    }
    const double span = std::max(scaleHigh - scaleLow, 0.1);
    QList<WeatherDayRow> rows;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const DayPoint &day = shown.at(i);
        rows.append({
            .label = i == 0 ? tr("Today") : locale.dayName(day.date.date().dayOfWeek(), QLocale::ShortFormat),
            .symbol = WeatherDisplay::symbol(day.code),
            .condition = WeatherDisplay::condition(day.code),
            .low = temperature(day.lowC, fahrenheit),
            .high = temperature(day.highC, fahrenheit),
            .barOffset = (day.lowC - scaleLow) / span * trackWidth,
            .barWidth = std::max((day.highC - day.lowC) / span * trackWidth, 4.0),
        });
    }
    return rows;
}

#include "moc_WeatherCardModel.cpp"
#include "moc_WeatherDayRow.cpp"
#include "moc_WeatherHourCell.cpp"
