/*
 * Measures two costs of the app's model on fake services: writing a value that is already stored,
 * and creating the model, once on an empty store and once on a settings file filled by
 * seedEveryKey. The benchmarks also check behaviour around the timed loops. Equal writes must send
 * no change signal, and creation must leave its own writes pending until a single flush saves
 * them. The file-based run depends on its order: seed, launch once, then time.
 */
#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneFeatures/Markets/MarketsFeature.h"

#include "CorvaneModels/Information/CachedFootball.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace AppModelBenchmarkTest {

namespace {

/// A store as a long-time user's: every setting the model reads and every feed cache. The
/// keys written back at each launch are left out, so creation has something to write.
void seedEveryKey(SettingsStore &s)
{
    const QStringList texts{u"a"_s, u"b"_s, u"c"_s};
    for (const char *key : {"compactWidth", "expandedWidth", "expandedHeightPadding", "cornerRadius",
                            "expandedTopLeadingRadius", "expandedTopTrailingRadius", "expandedBottomLeadingRadius",
                            "expandedBottomTrailingRadius", "shoulderWidth", "shoulderHeight", "shoulderRadius",
                            "shoulderInset", "collapseDelay", "glowSpread", "glowBrightness", "glowPulseSpeed",
                            "hoverBeamSpeed", "hoverBeamSpread", "hoverBeamBrightness", "hoverBeamWidth",
                            "focusDuration", "adhanVolume", "lyricsOffset", "floatingLyricsFontSize",
                            "floatingLyricsOpacity", "compactWaveSpeed", "compactWaveIntensity",
                            "keyboardLockDuration", "quranFontSize", "currentLatitude", "currentLongitude"})
        s.set(QString::fromLatin1(key), 1.5);
    for (const char *key : {"selectedDisplay", "selectedDisplayID", "deliveryGitLabProjectID", "shelfLimit",
                            "quranSurahNumber", "quranAyahNumber"})
        s.set(QString::fromLatin1(key), 4);
    for (const char *key : {"expandOnHover", "ambientLightEnabled", "glowInCompactView", "ambientLightInExpanded",
                            "hoverBeamEnabled", "hoverBeamInCompact", "hoverBeamInExpanded", "focusEndsAtPrayer",
                            "useCurrentLocation", "weatherUsesFahrenheit", "onboardingCompleted",
                            "automationPrompted", "adhanEnabled", "floatingLyricsEnabled", "menuBarLyricsEnabled",
                            "floatingLyricsLocked", "hideFloatingLyricsWhenPaused", "floatingLyricsHideUntilHover",
                            "pcmReactiveEnabled", "dictionaryReversed", "clockUses24Hour", "clockUsesUTC",
                            "clockShowsSeconds", "memoryAsPercent", "transcriptOnDeviceOnly", "hapticsEnabled",
                            "lockScreenShowsMedia", "lockScreenShowsCalendar"})
        s.set(QString::fromLatin1(key), true);
    // The same word also goes to keys that hold the raw value of an enumeration, such as
    // footballLeague. It names no league, so creation goes through the fallback for an unknown
    // value there.
    for (const char *key : {"reminderTitle", "quickLaunchName", "quickLaunchBundleIdentifier", "jiraWorkspaceURL",
                            "deliveryGitHubRepository", "deliveryGitLabHost", "clickUpViewID", "playDeveloperID",
                            "cloudflareAccountID", "cloudflareProject", "cloudflareZoneID", "transcriptLocale",
                            "m3uSource", "m3uChannel", "ascSelectedApp", "gpSelectedApp", "hwSelectedApp",
                            "fbSelectedApp", "city", "rssFeedURL", "country", "locationPlaceName",
                            "lastSeenWhatsNewVersion", "weatherCity", "weatherCountry", "selectedAdhanRecordingID",
                            "adhanRemoteURL", "adhanDownloadedSourceURL", "currencyBase", "activeBookID",
                            "activeTodoListID", "translateSource", "translateTarget", "tvRemoteHost",
                            "gaPropertyID", "notchAnimationStyle", "glowPalette", "hoverBeamGradient",
                            "hoverBeamAnimation", "compactWaveStyle", "compactWaveTint", "tuyaRegion",
                            "footballLeague", "quranTranslation", "quranReciter", "quranTheme",
                            "ascSelectedAccount", "accessASCAccount", "dictionaryFolder", "customWaveGIFPath",
                            "adhanSoundURL", "currencyCacheBase"})
        s.set(QString::fromLatin1(key), u"text"_s);
    for (const char *key : {"adhanPrayerNames", "shortcutLinks", "notes", "moduleOrder", "enabledModules",
                            "shelfItems", "stockSymbols", "cryptoIDs", "currencySymbols", "uptimeSites",
                            "tuyaPinned", "clickUpVisibleElements", "quranBookmarks", "calendarSources"})
        s.set(QString::fromLatin1(key), texts);
    s.set(u"shortcutTitles"_s, QVariantMap{{u"https://a.example"_s, u"A"_s}});
    s.set(u"reminderTime"_s, QDateTime(QDate(2027, 1, 1), QTime(8, 0), Qt::UTC));
    s.set(u"reminderDate"_s, QDateTime(QDate(2027, 1, 1), QTime(8, 0), Qt::UTC));
    // An empty JSON array as bytes: it parses, but gives a decoder no entries to build, unlike the
    // stock and currency caches below, which carry some.
    for (const char *key : {"prayerCalculation", "notchToggleShortcut", "searchShortcut", "knockConfiguration",
                            "ascAccounts", "gpAccounts", "hwAccounts", "fbAccounts", "ascAccountSummaries",
                            "gpAccountSummaries", "hwAccountSummaries", "fbAccountSummaries", "metaAdAccount",
                            "quickLaunchApps", "linkPreviews", "shortcutGroups", "aiUsageHistory",
                            "readingBooks", "todoLists", "todoItems", "prayerCache"})
        s.set(QString::fromLatin1(key), QByteArray("[]"));
    QList<StockQuote> quotes;
    for (const QString &symbol : texts)
        quotes.append(StockQuote{.symbol = symbol, .price = 10, .change = 1, .changePercent = 10});
    s.set(u"stockCache"_s, Json::encodeBytes(quotes));
    s.set(u"weatherCache"_s, Json::encodeBytes(WeatherSnapshot{.tempC = 30, .city = u"Ipoh"_s}));
    s.set(u"footballCache"_s, Json::encodeBytes(CachedFootball()));
    s.set(u"currencyCache"_s, Json::encodeBytes(QList<CurrencyRate>{{.symbol = u"a"_s, .rate = 2}}));
    for (const char *key : {"stockCacheFetchedAt", "weatherCacheFetchedAt", "footballCacheFetchedAt",
                            "currencyCacheFetchedAt", "cryptoCacheFetchedAt", "prayerCacheFetchedAt"})
        s.set(QString::fromLatin1(key), 1772000000.0);
}

} // namespace

/// What the hot paths cost: a write of an equal value is a comparison and nothing more, and
/// the model on fakes is made well within a frame.
class tst_AppModelBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equalWrite_data();
    void equalWrite();
    void creationWithFakes();
    void creationFromEveryKey();
};

void tst_AppModelBenchmark::equalWrite_data()
{
    // The name only picks the branch in equalWrite and is not looked up as a property. Any name
    // other than compactWidth and media runs the stockSymbols branch, so a row for something else
    // needs a branch of its own.
    QTest::addColumn<QString>("property");
    QTest::newRow("number") << u"compactWidth"_s;
    QTest::newRow("now-playing snapshot") << u"media"_s;
    QTest::newRow("the markets' list of symbols") << u"stockSymbols"_s;
}

void tst_AppModelBenchmark::equalWrite()
{
    QFETCH(QString, property);
    const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
    MediaSnapshot media;
    media.title = u"Says"_s;
    // The media and the width are stored before the spies exist, so their first, real change is
    // not counted.
    model->media()->state()->setMedia(media);
    NotchAppearanceState &look = *model->notchAppearance()->state();
    look.setCompactWidth(212);
    // A fresh list each round, equal to the stored one: its elements are compared.
    const QList<QString> symbols{u"AAPL"_s, u"SPY"_s, u"QQQ"_s};
    // The symbols are not written beforehand, unlike the media and the width. The count of stocks
    // stays at 0 only while the model's own starting list is these three names in this order.
    QSignalSpy media_(model->media()->state(), &MediaState::mediaChanged);
    QSignalSpy width(&look, &NotchAppearanceState::compactWidthChanged);
    QSignalSpy stocks(model->markets()->state(), &MarketsState::stockSymbolsChanged);

    if (property == u"compactWidth"_s) {
        // The body runs as often as QBENCHMARK needs for its figure, and the way through the
        // feature to its state is part of the time.
        QBENCHMARK {
            NotchAppearanceState &look = *model->notchAppearance()->state();
    look.setCompactWidth(212);
        }
    } else if (property == u"media"_s) {
        const MediaSnapshot same = media;
        QBENCHMARK {
            model->media()->state()->setMedia(same);
        }
    } else {
        // Copies of a QList share their data, and comparing two that share it can end at the
        // common pointer. Building from iterators gives a separate list, so each round pays for
        // comparing the elements.
        QBENCHMARK {
            model->markets()->state()->setStockSymbols(QList<QString>(symbols.cbegin(), symbols.cend()));
        }
    }
    // Covers all rounds: one unequal write among them would leave a signal here, and the figure
    // would include the cost of notifying.
    QCOMPARE(width.count() + stocks.count(), 0);
    QCOMPARE(media_.count(), 0);
}

void tst_AppModelBenchmark::creationWithFakes()
{
    // The model goes out of scope at the end of each round, so the figure includes destroying it
    // and its factory as well as making them.
    QBENCHMARK {
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        Q_UNUSED(*model);
    }
}

void tst_AppModelBenchmark::creationFromEveryKey()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"settings.json"_s);
    {
        // The inner scope closes this store before another opens the same path, and flush() is
        // checked so that the seed is known to be written.
        SettingsStore seeded(path);
        seedEveryKey(seeded);
        QVERIFY(seeded.flush());
    }
    // The first launch on that file: what creation writes goes to the file in one write.
    {
        auto store = std::make_unique<SettingsStore>(path);
        // Taken before the move below, which empties store. The reference is good only as long as
        // the model that ends up owning the store, so its use stays within this scope.
        SettingsStore &defaults = *store;
        // The spy has to exist before creation, or a save during it would go unseen and the count
        // of 0 would prove nothing.
        QSignalSpy saved(&defaults, &SettingsStore::saved);
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>(std::move(store)));
        QCOMPARE(saved.count(), 0);
        // Creation leaves its changes in memory, and one flush saves them together, taking the
        // count from 0 to 1. The timed launches below then read a file that already holds them.
        QVERIFY(defaults.hasPendingChanges());
        QVERIFY(defaults.flush());
        QCOMPARE(saved.count(), 1);
    }
    // Reading the file and every key in it, as each launch does.
    QBENCHMARK {
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>(std::make_unique<SettingsStore>(path)));
        Q_UNUSED(*model);
    }
}

} // namespace AppModelBenchmarkTest

QTEST_MAIN(AppModelBenchmarkTest::tst_AppModelBenchmark)
#include "tst_AppModelBenchmark.moc"
