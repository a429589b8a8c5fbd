#pragma once

#include "ScreenTimeAppRow.h"

#include "CorvaneFeatures/Markets/MarketsState.h"

#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvaneModels/Information/Fixture.h"
#include "CorvaneModels/Information/LeagueRow.h"
#include "CorvaneModels/Markets/CryptoQuote.h"
#include "CorvaneModels/Markets/StockQuote.h"
#include "CorvaneModels/Information/FootballLeague.h"
#include "CorvaneModels/Information/StarDictInfo.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"
#include "CorvaneModels/System/ScreenTimeSnapshot.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The texts and choices of the information modules' editor sections (weather, football,
/// markets, dictionary, camera, screen time), worked out from the values the sections read
/// (handed in, so each binding follows them), as the singleton `InformationEditorTexts` for
/// QML; the rules on values the state holds as optionals, which the sections' models read.
class InformationEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// How a fixture stands, tested in this order.
    enum FixtureCase {
        Live,
        Finished,
        Upcoming,
    };
    Q_ENUM(FixtureCase)

    explicit InformationEditorTexts(QObject *parent = nullptr);

    /// "Using current location" while it is on, "Use current location" while off.
    Q_INVOKABLE [[nodiscard]] static QString currentLocationTitle(bool on);
    /// "12° · Partly cloudy" in the chosen unit; empty without a forecast.
    [[nodiscard]] static QString weatherNow(const std::optional<WeatherSnapshot> &weather, bool fahrenheit);
    /// "H:16° L:5°"; empty without a forecast.
    [[nodiscard]] static QString weatherToday(const std::optional<WeatherSnapshot> &weather, bool fahrenheit);

    /// The leagues' raw values in their declared order, and their names in the same order.
    Q_INVOKABLE [[nodiscard]] static QStringList leagues();
    Q_INVOKABLE [[nodiscard]] static QStringList leagueNames();
    /// The row of `league` in those lists.
    [[nodiscard]] static int leagueIndex(FootballLeague league);
    /// The raw value of the league at `row`; empty outside the list.
    Q_INVOKABLE [[nodiscard]] static QString league(int row);
    /// The line of an empty list: the failure sentence when there is one, else "Loading…".
    [[nodiscard]] static QString footballEmptyLine(const std::optional<QString> &error);
    /// "P:38 GD:+12 PTS:70"; a goal difference of zero has its plus sign.
    Q_INVOKABLE [[nodiscard]] static QString leagueSummary(const LeagueRow &row);
    Q_INVOKABLE [[nodiscard]] static InformationEditorTexts::FixtureCase fixtureCase(const Fixture &fixture);
    /// The live detail, "FT", or the kick-off in the state's clock form.
    Q_INVOKABLE [[nodiscard]] static QString fixtureStatus(const Fixture &fixture, bool use24Hour);
    /// "Home 2–1 Away" once under way (a missing score is 0), else "Home v Away".
    Q_INVOKABLE [[nodiscard]] static QString fixtureTeams(const Fixture &fixture);
    /// The venue; empty when there is none.
    Q_INVOKABLE [[nodiscard]] static QString fixtureVenue(const Fixture &fixture);

    /// "$1234.50": two decimals after a full stop, no grouping.
    Q_INVOKABLE [[nodiscard]] static QString price(double value);
    /// The price of the first quote of the ticker; empty when none is held.
    [[nodiscard]] static QString stockPrice(const QList<StockQuote> &quotes, const QString &symbol);
    [[nodiscard]] static QString cryptoPrice(const QList<CryptoQuote> &quotes, const QString &id);
    /// The same of the markets' quotes; empty without the markets' state.
    Q_INVOKABLE [[nodiscard]] static QString stockPrice(MarketsState *markets, const QString &symbol);
    Q_INVOKABLE [[nodiscard]] static QString cryptoPrice(MarketsState *markets, const QString &id);
    /// The short ticker of a coin id ("bitcoin" is "BTC").
    Q_INVOKABLE [[nodiscard]] static QString ticker(const QString &id);
    /// "1 USD = 0.9210".
    Q_INVOKABLE [[nodiscard]] static QString rateText(const QString &base, const CurrencyRate &rate);
    /// The base currencies offered, in their stored order.
    Q_INVOKABLE [[nodiscard]] static QStringList baseCurrencies();
    /// The row of `base` among them; -1 when it is not offered.
    Q_INVOKABLE [[nodiscard]] static int baseCurrencyIndex(const QString &base);
    /// The base currency at `row`; empty outside the list.
    Q_INVOKABLE [[nodiscard]] static QString baseCurrency(int row);

    /// "12,345 · 678 forms" with the locale's grouping; empty without a dictionary.
    [[nodiscard]] static QString dictionaryEntries(const std::optional<StarDictInfo> &info);
    /// "No entry for <query>." after a look-up without results; empty otherwise and while the
    /// reverse index is built.
    [[nodiscard]] static QString noEntry(int entryCount, const QString &query, bool building);

    /// "No camera detected", "Permission needed", "In use" or "Ready".
    Q_INVOKABLE [[nodiscard]] static QString cameraStatus(const CameraSnapshot &camera);
    /// A camera is there but may not be used yet.
    Q_INVOKABLE [[nodiscard]] static bool cameraNeedsAccess(const CameraSnapshot &camera);

    /// "2h 5m" or "59m".
    Q_INVOKABLE [[nodiscard]] static QString screenTimeToday(const ScreenTimeSnapshot &screenTime);
    /// The application in front now; empty when none is known.
    Q_INVOKABLE [[nodiscard]] static QString screenTimeForeground(const ScreenTimeSnapshot &screenTime);
    /// The tracked applications in list order, and the bar scale: the first one's seconds, at
    /// least 1.
    Q_INVOKABLE [[nodiscard]] static QList<ScreenTimeAppRow> screenTimeApps(const ScreenTimeSnapshot &screenTime);
    Q_INVOKABLE [[nodiscard]] static double screenTimeScale(const ScreenTimeSnapshot &screenTime);
    /// The usage bar's filled width: `width` × seconds / scale, never under 4 points.
    Q_INVOKABLE [[nodiscard]] static double usageBarWidth(double width, double seconds, double scale);
};
