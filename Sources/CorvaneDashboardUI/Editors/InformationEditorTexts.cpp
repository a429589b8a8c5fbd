#include "InformationEditorTexts.h"

#include "CorvaneFeatures/Weather/WeatherDisplay.h"
#include "CorvaneModels/Information/FootballLeague.h"
#include "CorvaneModels/Information/StarDictInfo.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"
#include "CorvaneModels/System/ScreenTimeSnapshot.h"
#include "CorvanePlatform/Text/CFormat.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Football/FootballService.h"
#include "CorvaneServices/Information/Markets/CryptoService.h"

#include <QtCore/QLocale>
#include <QtCore/QUrl>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

QString degrees(double celsius, bool fahrenheit)
{
    return QString::number(WeatherDisplay::displayTemp(celsius, fahrenheit)) + u'°';
}

/// The smallest width of a usage bar, so an app with a few seconds still shows a dot.
constexpr double minimumBarWidth = 4;

} // namespace

InformationEditorTexts::InformationEditorTexts(QObject *parent)
    : QObject(parent)
{
}

QString InformationEditorTexts::currentLocationTitle(bool on)
{
    return on ? tr("Using current location") : tr("Use current location");
}

QString InformationEditorTexts::weatherNow(const std::optional<WeatherSnapshot> &weather, bool fahrenheit)
{
    if (!weather)
        return {};
    return degrees(weather->tempC, fahrenheit) + u" · "_s + WeatherDisplay::condition(weather->code);
}

QString InformationEditorTexts::weatherToday(const std::optional<WeatherSnapshot> &weather, bool fahrenheit)
{
    if (!weather)
        return {};
    return u"H:"_s + degrees(weather->highC, fahrenheit) + u" L:"_s + degrees(weather->lowC, fahrenheit);
}

QStringList InformationEditorTexts::leagues()
{
    QStringList raws;
    for (const auto &row : EnumTable<FootballLeague>::entries)
        raws.append(QString::fromLatin1(row.raw));
    return raws;
}

QStringList InformationEditorTexts::leagueNames()
{
    QStringList names;
    for (const auto &row : EnumTable<FootballLeague>::entries)
        names.append(FootballLeagues::name(row.value));
    return names;
}

int InformationEditorTexts::leagueIndex(FootballLeague league)
{
    const auto &entries = EnumTable<FootballLeague>::entries;
    for (qsizetype row = 0; row < qsizetype(std::size(entries)); ++row) {
        if (entries[row].value == league)
            return int(row);
    }
    return -1;
}

QString InformationEditorTexts::league(int row)
{
    const auto &entries = EnumTable<FootballLeague>::entries;
    if (row < 0 || row >= qsizetype(std::size(entries)))
        return {};
    return QString::fromLatin1(entries[row].raw);
}

QString InformationEditorTexts::footballEmptyLine(const std::optional<QString> &error)
{
    return error.value_or(tr("Loading…"));
}

QString InformationEditorTexts::leagueSummary(const LeagueRow &row)
{
    const QString difference = row.goalDifference >= 0 ? u"+"_s + QString::number(row.goalDifference)
                                                       : QString::number(row.goalDifference);
    return u"P:"_s + QString::number(row.played) + u" GD:"_s + difference + u" PTS:"_s + QString::number(row.points);
}

InformationEditorTexts::FixtureCase InformationEditorTexts::fixtureCase(const Fixture &fixture)
{
    if (fixture.isLive())
        return Live;
    return fixture.isFinished() ? Finished : Upcoming;
}

QString InformationEditorTexts::fixtureStatus(const Fixture &fixture, bool use24Hour)
{
    if (fixture.isLive())
        return fixture.liveDetail.value_or(QString());
    if (fixture.isFinished())
        return u"FT"_s;
    return FootballService::fixtureText(fixture.date, use24Hour);
}

QString InformationEditorTexts::fixtureTeams(const Fixture &fixture)
{
    if (!fixture.isLive() && !fixture.isFinished())
        return fixture.homeName + u" v "_s + fixture.awayName;
    return fixture.homeName + u' ' + QString::number(fixture.homeScore.value_or(0)) + u'\u2013'
        + QString::number(fixture.awayScore.value_or(0)) + u' ' + fixture.awayName;
}

QString InformationEditorTexts::fixtureVenue(const Fixture &fixture)
{
    return fixture.venue.value_or(QString());
}

QString InformationEditorTexts::price(double value)
{
    return u"$"_s + CFormat::fixed(value, 2);
}

QString InformationEditorTexts::stockPrice(MarketsState *markets, const QString &symbol)
{
    return markets ? stockPrice(markets->stockQuotes(), symbol) : QString();
}

QString InformationEditorTexts::cryptoPrice(MarketsState *markets, const QString &id)
{
    return markets ? cryptoPrice(markets->cryptoQuotes(), id) : QString();
}

QString InformationEditorTexts::stockPrice(const QList<StockQuote> &quotes, const QString &symbol)
{
    const auto found = std::find_if(quotes.cbegin(), quotes.cend(), [&](const StockQuote &quote) { return quote.symbol == symbol; });
    return found == quotes.cend() ? QString() : price(found->price);
}

QString InformationEditorTexts::cryptoPrice(const QList<CryptoQuote> &quotes, const QString &id)
{
    const auto found = std::find_if(quotes.cbegin(), quotes.cend(), [&](const CryptoQuote &quote) { return quote.coinID == id; });
    return found == quotes.cend() ? QString() : price(found->priceUSD);
}

QString InformationEditorTexts::ticker(const QString &id)
{
    return CryptoService::ticker(id);
}

QString InformationEditorTexts::rateText(const QString &base, const CurrencyRate &rate)
{
    return u"1 "_s + base + u" = "_s + rate.displayValue();
}

QStringList InformationEditorTexts::baseCurrencies()
{
    return CurrencyService::commonSymbols();
}

int InformationEditorTexts::baseCurrencyIndex(const QString &base)
{
    return int(baseCurrencies().indexOf(base));
}

QString InformationEditorTexts::baseCurrency(int row)
{
    const QStringList bases = baseCurrencies();
    return row >= 0 && row < bases.size() ? bases.at(row) : QString();
}

QString InformationEditorTexts::dictionaryEntries(const std::optional<StarDictInfo> &info)
{
    if (!info)
        return {};
    const QLocale locale;
    return locale.toString(info->wordCount) + u" · "_s + locale.toString(info->synWordCount) + tr(" forms");
}

QString InformationEditorTexts::noEntry(int entryCount, const QString &query, bool building)
{
    if (entryCount > 0 || query.isEmpty() || building)
        return {};
    return tr("No entry for ") + query + u'.';
}

QString InformationEditorTexts::cameraStatus(const CameraSnapshot &camera)
{
    return camera.status();
}

bool InformationEditorTexts::cameraNeedsAccess(const CameraSnapshot &camera)
{
    return camera.available && !camera.authorized;
}

QString InformationEditorTexts::screenTimeToday(const ScreenTimeSnapshot &screenTime)
{
    return ScreenTimeSnapshot::durationText(screenTime.totalSeconds);
}

QString InformationEditorTexts::screenTimeForeground(const ScreenTimeSnapshot &screenTime)
{
    return screenTime.foregroundAppName.value_or(QString());
}

QList<ScreenTimeAppRow> InformationEditorTexts::screenTimeApps(const ScreenTimeSnapshot &screenTime)
{
    QList<ScreenTimeAppRow> apps;
    apps.reserve(screenTime.apps.size());
    for (const ScreenTimeApp &app : screenTime.apps)
        apps.append({app.name, ScreenTimeSnapshot::durationText(app.seconds), app.seconds});
    return apps;
}

double InformationEditorTexts::screenTimeScale(const ScreenTimeSnapshot &screenTime)
{
    return screenTime.apps.isEmpty() ? 1 : std::max(1.0, screenTime.apps.constFirst().seconds);
}

double InformationEditorTexts::usageBarWidth(double width, double seconds, double scale)
{
    return std::max(minimumBarWidth, width * seconds / std::max(1.0, scale));
}

#include "moc_InformationEditorTexts.cpp"
