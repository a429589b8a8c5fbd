/*
 * Runs PrayerFeature against a service whose answers wait for the test's own clock, and a player
 * that writes down its orders. PrayerFlow joins these to settings in memory and records what the
 * feature asks of the application, so a test sets place and answers, calls the feature, turns a
 * clock and compares state, settings and records. Two clocks are in play: the service's gate
 * releases schedules, the context's clock drives the adhan's check. Turning either has to be
 * followed by a run of the event loop, which answer() does for the gate. The last tests use
 * PrayerState alone, to check its notifications and how QML reads it.
 */
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Media/StreamPlayer.h"
#include "CorvaneServices/Prayer/PrayerService.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace PrayerFeatureTest {

namespace {

/// A prayer service that holds each request until the test turns its clock, so answers can come
/// late and out of order. Request i waits `delays[i]` seconds (1 by default) and answers
/// `answers[i]` (none by default).
class HeldPrayerService final : public PrayerService
{
public:
    // Neither overload waits itself: both turn the request into one text and pass it to held(). A
    // typed place reads "Ipoh, Malaysia -1|0|3", a position "3.5,101.25 -1|0|3".
    QCoro::Task<std::optional<PrayerSchedule>> schedule(QString city, QString country, PrayerCalculationOptions options) override
    {
        return held(city + u", "_s + country + u" "_s + options.cacheKey());
    }
    QCoro::Task<std::optional<PrayerSchedule>> schedule(double latitude, double longitude,
                                                        PrayerCalculationOptions options) override
    {
        return held(u"%1,%2 "_s.arg(latitude).arg(longitude) + options.cacheKey());
    }

    // Moves only when a test advances it; until then each request stays suspended.
    ManualClock gate;
    QStringList asked;
    QList<double> delays;
    QList<std::optional<PrayerSchedule>> answers;

private:
    // The text is taken by value because the coroutine is suspended below, and a reference could
    // outlive the string it points to.
    QCoro::Task<std::optional<PrayerSchedule>> held(QString request)
    {
        // Taken before the append, so the first request is 0. The number lives in the coroutine,
        // and later requests do not shift it.
        const qsizetype index = asked.size();
        // A QCoro task starts running when it is called, so the request is recorded before the
        // wait, and a test can compare `asked` without turning the clock.
        asked.append(request);
        // A request without an entry in `delays` waits 1 second. The token is made here and held
        // by no one else, so the gate's clock is what ends the wait.
        co_await Async::sleep(delays.value(index, 1), CancellationToken(), gate);
        // Looked up after the wait, so what counts is the list at the time of answering. An index
        // past its end gives no schedule.
        const std::optional<PrayerSchedule> answer = answers.value(index);
        co_return answer;
    }
};

/// A player that records what it is told; the test ends its sound.
class RecordingPlayer final : public StreamPlayer
{
public:
    // Keeps a reference, so the log has to outlive the player. In PrayerFlow the feature is
    // destroyed before the `sound` list.
    explicit RecordingPlayer(QStringList &log) : m_log(log) {}

    Item setSource(const QUrl &url) override
    {
        m_log.append(u"source "_s + url.fileName());
        // Item 0 means no source. The first file gets 1, the next 2; an empty address goes back to
        // 0, and the file after that gets 1 again.
        return m_item = url.isEmpty() ? 0 : m_item + 1;
    }
    [[nodiscard]] Item item() const override { return m_item; }
    void play() override
    {
        m_log.append(u"play"_s);
        // Without a source the order is logged, but nothing counts as playing.
        m_playing = m_item != 0;
    }
    void pause() override
    {
        m_log.append(u"pause"_s);
        m_playing = false;
    }
    void setVolume(double volume) override { m_log.append(u"volume "_s + QString::number(volume)); }
    [[nodiscard]] bool isPlaying() const override { return m_playing; }
    [[nodiscard]] bool hasFailed() const override { return false; }

    // Plays the part of a sound that ran out. The flag is cleared before the signal goes out, so a
    // receiver that asks isPlaying() gets false.
    void end()
    {
        m_playing = false;
        Q_EMIT ended(m_item);
    }

private:
    QStringList &m_log;
    Item m_item = 0;
    bool m_playing = false;
};

/// A schedule valid until `validUntil`, with the prayers of [name, moment] pairs.
PrayerSchedule scheduleUntil(const QDateTime &validUntil, const QList<std::pair<QString, QDateTime>> &times = {})
{
    PrayerSchedule schedule;
    // The date is the day of expiry, not the day the test runs on. The two differ when the added
    // time passes midnight.
    schedule.date = validUntil.date().toString(Qt::ISODate);
    for (const auto &[name, at] : times)
        schedule.times.append(PrayerTime{.name = name, .value = at.toString(u"HH:mm"_s), .scheduledAt = at});
    schedule.timeZoneIdentifier = u"UTC"_s;
    schedule.validUntil = validUntil;
    return schedule;
}

/// The feature on the held service, with the place the test sets; what it asks of the
/// application is told in `asked`: "location", "place <city>, <country>", "pause", "banner
/// <prayer>" and "banner withdrawn".
struct PrayerFlow {
    FeatureTestContext context;
    // Gives the request key "v2|city|ipoh|malaysia|-1|0|3", which the cache rows further down
    // write out in full. A new default place would have to change there too.
    PrayerLocation place{.city = u"Ipoh"_s, .country = u"Malaysia"_s};
    bool shown = true;
    HeldPrayerService service;
    // What the feature asks of the application. The requests sent to the service are a separate
    // list, `service.asked`.
    QStringList asked;
    QStringList sound;
    // Not owned: it points to the player last handed to the feature, stays null until one is made,
    // and must not be used once the feature has let that player go.
    RecordingPlayer *player = nullptr;
    std::unique_ptr<PrayerFeature> prayer;

    // make() runs in the body, when all members exist. Its lambdas keep `this`, so a flow has to
    // stay at its address; setups take it by reference.
    PrayerFlow() { make(); }

    ~PrayerFlow()
    {
        // The feature goes first, so the requests released below come back to a feature that is
        // gone, and the members it refers to are still there.
        prayer.reset();
        // Lets every request still waiting end, so no suspended call outlives the test.
        service.gate.advance(1000);
        // Advancing the gate makes the waits due; the event loop still has to run for the
        // coroutines to finish.
        AsyncTestSupport::settle();
    }

    /// A feature made anew on the same settings, as at the next launch.
    void make()
    {
        // Destroyed before the new one is built. Assignment alone would build the new feature
        // first, and two would share the settings for a moment.
        prayer.reset();
        // Place and visibility are passed as functions that read the flow's members, so a test can
        // change `place` or `shown` after the feature was made.
        prayer = std::make_unique<PrayerFeature>(context.context(), PrayerServices{
            .schedules = service,
            .location = [this] { return place; },
            .makeSound = [this] {
                // Ownership goes to the feature. The raw pointer is kept so that a test can end
                // the sound.
                auto made = std::make_unique<RecordingPlayer>(sound);
                player = made.get();
                return made;
            },
            .prayerShown = [this] { return shown; },
            .checkPause = [] { return 8.0; },
            .chooseAudioFile = {},
        });
        // The feature is sender and context of the connections below, so they vanish with it, and
        // a second make() does not record a signal twice.
        PrayerFeature *feature = prayer.get();
        QObject::connect(feature, &PrayerFeature::currentLocationNeeded, feature, [this] { asked.append(u"location"_s); });
        QObject::connect(feature, &PrayerFeature::prayerLocationSaved, feature,
                         [this](const QString &city, const QString &country) {
                             asked.append(u"place "_s + city + u", "_s + country);
                         });
        QObject::connect(feature, &PrayerFeature::mediaPauseRequested, feature, [this] { asked.append(u"pause"_s); });
        QObject::connect(feature, &PrayerFeature::prayerBannerRequested, feature,
                         [this](const PrayerTime &time) { asked.append(u"banner "_s + time.name); });
        QObject::connect(feature, &PrayerFeature::prayerBannerWithdrawn, feature,
                         [this] { asked.append(u"banner withdrawn"_s); });
    }

    /// Turns the service's clock: the requests due answer, and the feature takes the answers.
    void answer(double seconds)
    {
        // The order matters: requests become due first, then the event loop carries their answers
        // to the feature.
        service.gate.advance(seconds);
        AsyncTestSupport::settle();
    }

    // Needs a living feature, as does state(). After `prayer.reset()` a test can still use
    // stored() and answer().
    [[nodiscard]] PrayerFeature &feature() const { return *prayer; }
    [[nodiscard]] PrayerState &state() const { return *prayer->state(); }
    [[nodiscard]] QDateTime now() const { return context.now(); }
    [[nodiscard]] std::optional<QVariant> stored(const QString &key) const { return context.settings->value(key); }
};

using Setup = std::function<void(PrayerFlow &)>;

} // namespace

// The prayer feature on its own: the key a refresh is known by, what it shows and caches,
// what it drops, what it keeps across launches, the adhan's switches, its check and its end.
class tst_PrayerFeature : public QObject
{
    Q_OBJECT

private slots:
    // The tail -1|0|3 belongs to the default calculation and is the same text that ends the
    // service requests in refresh(). The parts before it come from the place.
    void requestKey_data()
    {
        QTest::addColumn<PrayerLocation>("place");
        QTest::addColumn<QString>("key");
        QTest::newRow("a typed place, lower case, untrimmed")
            << PrayerLocation{.city = u"Kuala Lumpur "_s, .country = u"MY"_s} << u"v2|city|kuala lumpur |my|-1|0|3"_s;
        QTest::newRow("located, a whole latitude with one decimal")
            << PrayerLocation{.useCurrentLocation = true, .latitude = 21, .longitude = 39.8262}
            << u"v2|gps|21.0|39.8262|-1|0|3"_s;
        // The missing longitude leaves an empty part between two bars, so the parts after it keep
        // their position.
        QTest::newRow("located without a longitude")
            << PrayerLocation{.useCurrentLocation = true, .latitude = 21.4225} << u"v2|gps|21.4225||-1|0|3"_s;
    }
    void requestKey()
    {
        QFETCH(PrayerLocation, place);
        QFETCH(QString, key);
        PrayerFlow flow;
        flow.place = place;
        // The place was replaced after the feature was built, so the key has to be formed from the
        // place as it is at this call.
        QCOMPARE(flow.feature().prayerRequestKey(), key);
    }

    void refresh_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<std::optional<QString>>("error");

        QTest::newRow("a typed place") << Setup([](PrayerFlow &) {}) << QStringList{u"Ipoh, Malaysia -1|0|3"_s}
                                       << QStringList() << std::optional<QString>();
        QTest::newRow("located") << Setup([](PrayerFlow &flow) {
            flow.place = {.useCurrentLocation = true, .latitude = 3.5, .longitude = 101.25};
        }) << QStringList{u"3.5,101.25 -1|0|3"_s} << QStringList() << std::optional<QString>();
        // A latitude alone is no position. The city in this row shows that the feature does not
        // fall back on a typed place while the current location is chosen.
        QTest::newRow("located without a position asks for the location") << Setup([](PrayerFlow &flow) {
            flow.place = {.useCurrentLocation = true, .latitude = 3.5, .city = u"Ipoh"_s};
        }) << QStringList() << QStringList{u"location"_s} << std::optional<QString>();
        // The one row with an error: a message appears and no request goes out.
        QTest::newRow("no country") << Setup([](PrayerFlow &flow) { flow.place.country.clear(); })
                                    << QStringList() << QStringList() << std::optional(u"Enter both city and country."_s);
    }
    void refresh()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, requests);
        PrayerFlow flow;
        setup(flow);
        flow.feature().refreshPrayer();
        // No clock is turned: the service records a request when it starts, and no answer is
        // needed here.
        QCOMPARE(flow.service.asked, requests);
        // QTEST fetches the expected column by its name, so "asked" has to match the column above.
        QTEST(flow.asked, "asked");
        QTEST(flow.state().prayerError(), "error");
    }

    void acceptedReplyIsShownAndCached()
    {
        PrayerFlow flow;
        const PrayerSchedule day = scheduleUntil(flow.now().addSecs(3600));
        flow.service.answers = {day};
        flow.feature().refreshPrayer();
        // The answer still waits at the gate, so nothing may be shown yet.
        QCOMPARE(flow.state().prayer(), std::nullopt);
        // One second is the service's default delay. This turns the gate and not the context's
        // clock.
        flow.answer(1);
        QCOMPARE(flow.state().prayer(), std::optional(day));
        QCOMPARE(flow.state().prayerUpdatedAt(), std::optional(flow.now()));
        QCOMPARE(flow.stored(u"prayerCacheKey"_s), std::optional<QVariant>(flow.feature().prayerRequestKey()));
        // Decoded from the settings again, so the stored form has to carry the whole schedule and
        // not merely exist.
        QCOMPARE(SettingsReader(*flow.context.settings).decoded<PrayerSchedule>(u"prayerCache"_s), std::optional(day));
        QVERIFY(flow.feature().prayerIsFresh());

        // The next launch shows it before any fetch.
        flow.make();
        // make() does not restore the cache itself. The new feature gets the schedule through this
        // call, with no request in between.
        flow.feature().restoreCache();
        QCOMPARE(flow.state().prayer(), std::optional(day));
        // Compared in whole seconds, so a fraction of a second lost in storing does not matter.
        QCOMPARE(flow.state().prayerUpdatedAt()->toSecsSinceEpoch(), flow.now().toSecsSinceEpoch());
    }

    // Each step runs while the first request is waiting and takes away the ground on which it was
    // asked.
    void staleRepliesAreDropped_data()
    {
        QTest::addColumn<Setup>("between");
        QTest::newRow("a newer refresh") << Setup([](PrayerFlow &flow) { flow.feature().refreshPrayer(); });
        // No refresh follows the change, so the late answer has to be checked against the place as
        // it is on arrival.
        QTest::newRow("another place") << Setup([](PrayerFlow &flow) { flow.place.city = u"Penang"_s; });
        // Set on the state and not through the feature's setter, which would send a request of its
        // own; here the changed calculation alone must be enough to drop the answer.
        QTest::newRow("another calculation") << Setup([](PrayerFlow &flow) {
            PrayerCalculationOptions options;
            options.school = PrayerCalculationOptions::School::hanafi;
            flow.state().setPrayerCalculation(options);
        });
    }
    void staleRepliesAreDropped()
    {
        QFETCH(Setup, between);
        PrayerFlow flow;
        // The first answer comes last.
        flow.service.delays = {5, 1};
        // The first answer is usable for two hours, so it would show if it were accepted. The
        // second is none, so nothing else can fill the state.
        flow.service.answers = {scheduleUntil(flow.now().addSecs(7200)), std::nullopt};
        flow.feature().refreshPrayer();
        between(flow);
        // Ten seconds cover both delays. With a second refresh its answer is due at 1 and the
        // first one's at 5.
        flow.answer(10);
        QCOMPARE(flow.state().prayer(), std::nullopt);
        QCOMPARE(flow.stored(u"prayerCache"_s), std::nullopt);
    }

    void unusableReplyKeepsWhatIsShown_data()
    {
        QTest::addColumn<std::optional<PrayerSchedule>>("reply");
        QTest::newRow("none") << std::optional<PrayerSchedule>();
        // A data function has no flow to ask for the time, so the expiry is counted from the
        // context's fixed origin: 60 seconds before it.
        QTest::newRow("expired") << std::optional(scheduleUntil(FeatureTestContext::origin().addSecs(-60)));
    }
    void unusableReplyKeepsWhatIsShown()
    {
        QFETCH(std::optional<PrayerSchedule>, reply);
        PrayerFlow flow;
        const PrayerSchedule day = scheduleUntil(flow.now().addSecs(3600));
        // The first answer fills the state; the second is the one under test.
        flow.service.answers = {day, reply};
        flow.feature().refreshPrayer();
        flow.answer(1);
        flow.feature().refreshPrayer();
        flow.answer(1);
        // The earlier schedule stays and the error stands beside it, so a failed refresh does not
        // empty the view.
        QCOMPARE(flow.state().prayer(), std::optional(day));
        QCOMPARE(flow.state().prayerError(), std::optional(u"Prayer times unavailable. Check your location and connection."_s));
    }

    void cacheRestore_data()
    {
        QTest::addColumn<Setup>("store");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("updatedAt");
        // Writes the three keys of a cached schedule. The key is a QVariant so that a row can
        // store something other than text. The rows capture this lambda by value, because they run
        // after the data function has returned.
        const auto cache = [](PrayerFlow &flow, const PrayerSchedule &day, const QVariant &key, double fetchedAt) {
            flow.context.settings->set(u"prayerCache"_s, Json::encodeBytes(day));
            flow.context.settings->set(u"prayerCacheKey"_s, key);
            flow.context.settings->set(u"prayerCacheFetchedAt"_s, fetchedAt);
        };
        // The key is that of the flow's default place, Ipoh in Malaysia, and the schedule has 60
        // seconds left.
        QTest::newRow("for this place") << Setup([cache](PrayerFlow &flow) {
            cache(flow, scheduleUntil(flow.now().addSecs(60)), u"v2|city|ipoh|malaysia|-1|0|3"_s, 1.7e9);
        }) << true << true;
        // Time 0 does not spoil the cache: the schedule is shown, and just its update time stays
        // empty.
        QTest::newRow("fetched at 0: no update time") << Setup([cache](PrayerFlow &flow) {
            cache(flow, scheduleUntil(flow.now().addSecs(60)), u"v2|city|ipoh|malaysia|-1|0|3"_s, 0);
        }) << true << false;
        QTest::newRow("for another city") << Setup([cache](PrayerFlow &flow) {
            cache(flow, scheduleUntil(flow.now().addSecs(60)), u"v2|city|penang|malaysia|-1|0|3"_s, 1.7e9);
        }) << false << false;
        // The key matches, so the expiry a minute ago is what keeps this one from being shown.
        QTest::newRow("expired") << Setup([cache](PrayerFlow &flow) {
            cache(flow, scheduleUntil(flow.now().addSecs(-60)), u"v2|city|ipoh|malaysia|-1|0|3"_s, 1.7e9);
        }) << false << false;
        QTest::newRow("a key that is no text") << Setup([cache](PrayerFlow &flow) {
            cache(flow, scheduleUntil(flow.now().addSecs(60)), 12, 1.7e9);
        }) << false << false;
    }
    void cacheRestore()
    {
        QFETCH(Setup, store);
        QFETCH(bool, shown);
        QFETCH(bool, updatedAt);
        PrayerFlow flow;
        // The feature already exists here, yet it sees these values, since restoreCache() reads
        // the settings when it is called.
        store(flow);
        flow.feature().restoreCache();
        QCOMPARE(flow.state().prayer().has_value(), shown);
        QCOMPARE(flow.state().prayerUpdatedAt().has_value(), updatedAt);
        // Left in place either way.
        QVERIFY(flow.stored(u"prayerCache"_s));
    }

    // Counts the requests over a row of steps: 1 for the empty state, still 1 while the schedule
    // is fresh, 2 after another calculation, and no more after that.
    void loopStepLeavesAFreshScheduleAlone()
    {
        PrayerFlow flow;
        flow.service.answers = {scheduleUntil(flow.now().addSecs(3600))};
        flow.feature().refreshIfStale();
        flow.answer(1);
        QCOMPARE(flow.service.asked.size(), 1);
        flow.feature().refreshIfStale();
        QCOMPARE(flow.service.asked.size(), 1);
        // A calculation of its own is another request.
        PrayerCalculationOptions options;
        options.method = PrayerCalculationOptions::Method::jakim;
        // This stores the calculation and sends the request at once, without waiting for
        // refreshIfStale(). The answer is never released in the test; the flow's destructor ends
        // it.
        flow.feature().setPrayerCalculation(options);
        QCOMPARE(flow.service.asked.size(), 2);
        QCOMPARE(SettingsReader(*flow.context.settings).decoded<PrayerCalculationOptions>(u"prayerCalculation"_s),
                 std::optional(options));
        // The same again stores and asks nothing.
        flow.feature().setPrayerCalculation(options);
        QCOMPARE(flow.service.asked.size(), 2);
        // No city: the loop asks nothing.
        flow.place.city.clear();
        flow.feature().refreshIfStale();
        QCOMPARE(flow.service.asked.size(), 2);
    }

    void savePrayerLocation_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("asked");
        // The blanks round both texts go: " Paris " and "France " are announced as "Paris,
        // France".
        QTest::newRow("trimmed") << u" Paris "_s << u"France "_s << QStringList{u"place Paris, France"_s};
        QTest::newRow("a blank country changes nothing") << u"Paris"_s << u"  "_s << QStringList();
    }
    void savePrayerLocation()
    {
        QFETCH(QString, city);
        QFETCH(QString, country);
        QFETCH(QStringList, asked);
        PrayerFlow flow;
        flow.feature().savePrayerLocation(city, country);
        QCOMPARE(flow.asked, asked);
        // A saved place gives one notice and one request, a refused one neither, so the two counts
        // agree in both rows.
        QCOMPARE(flow.service.asked.size(), asked.size());
    }

    // The set starts with all five prayers. Switching Asr on is therefore no change and leaves the
    // key absent; switching it off stores the other four, in alphabetical order.
    void adhanSwitchesStoreTheWholeSet()
    {
        PrayerFlow flow;
        QSignalSpy changes(flow.prayer->state(), &PrayerState::adhanPrayerNamesChanged);
        flow.feature().setAdhanPrayerEnabled(u"Asr"_s, true);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(flow.stored(u"adhanPrayerNames"_s), std::nullopt);
        flow.feature().setAdhanPrayerEnabled(u"Asr"_s, false);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(flow.stored(u"adhanPrayerNames"_s)->toStringList(),
                 (QStringList{u"Dhuhr"_s, u"Fajr"_s, u"Isha"_s, u"Maghrib"_s}));
    }

    void loadReadsTheTable_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<double>("volume");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("uses24Hour");
        // The defaults: volume 0.8, all five prayers, and the 12-hour form.
        QTest::newRow("nothing stored") << QVariantMap() << 0.8
                                        << QStringList{u"Asr"_s, u"Dhuhr"_s, u"Fajr"_s, u"Isha"_s, u"Maghrib"_s} << false;
        // 4.0 is limited to 1.0, and a stored list of names replaces the default set instead of
        // adding to it.
        QTest::newRow("a loud volume is limited")
            << QVariantMap{{u"adhanVolume"_s, 4.0}, {u"adhanPrayerNames"_s, QStringList{u"Fajr"_s}}} << 1.0
            << QStringList{u"Fajr"_s} << false;
        QTest::newRow("24-hour times")
            << QVariantMap{{u"prayerUses24Hour"_s, true}} << 0.8
            << QStringList{u"Asr"_s, u"Dhuhr"_s, u"Fajr"_s, u"Isha"_s, u"Maghrib"_s} << true;
    }
    void loadReadsTheTable()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QStringList, names);
        PrayerFlow flow;
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            flow.context.settings->set(entry.key(), entry.value());
        flow.feature().load(SettingsReader(*flow.context.settings));
        QTEST(flow.state().adhanVolume(), "volume");
        // A QSet has no fixed order, so the names are sorted before they meet the rows, which list
        // them alphabetically.
        QStringList read(flow.state().adhanPrayerNames().cbegin(), flow.state().adhanPrayerNames().cend());
        read.sort();
        QCOMPARE(read, names);
        QTEST(flow.state().prayerUses24Hour(), "uses24Hour");
        // Reading writes only the clock form back, so its key exists after every launch.
        QTEST(flow.context.settings->value(u"prayerUses24Hour"_s).value_or(QVariant()).toBool(), "uses24Hour");
        QStringList written = flow.context.settings->keys();
        // Taken out of both lists, because loading writes this key whether or not the row gave it.
        // The remaining keys must be exactly those given.
        written.removeOne(u"prayerUses24Hour"_s);
        QStringList given = stored.keys();
        given.removeOne(u"prayerUses24Hour"_s);
        // The keys of a QVariantMap come sorted already, so the other list is the one to bring
        // into order.
        written.sort();
        QCOMPARE(written, given);
    }

    void clockFormIsStoredOnEveryWrite()
    {
        PrayerFlow flow;
        QSignalSpy changes(&flow.state(), &PrayerState::prayerUses24HourChanged);
        flow.feature().setPrayerUses24Hour(true);
        // With the key removed, finding it again proves that the second call wrote it.
        flow.context.settings->remove(u"prayerUses24Hour"_s);
        // The same value again: nobody is told, yet the key is written.
        flow.feature().setPrayerUses24Hour(true);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(flow.context.settings->value(u"prayerUses24Hour"_s), std::optional<QVariant>(true));
    }

    void adhanCheckAnnouncesADuePrayerOncePerDay()
    {
        PrayerFlow flow;
        // Half a minute past, so the prayer is due at the check below.
        const QDateTime asr = flow.now().addSecs(-30);
        // The state is filled directly; no request and no answer are involved.
        flow.state().setPrayer(scheduleUntil(flow.now().addSecs(3600), {{u"Asr"_s, asr}}));
        flow.state().setAdhanEnabled(true);
        // The player does not decode anything, so any existing local file will do. The test's own
        // source is taken, and its name returns in the sound log.
        flow.state().setAdhanSoundURL(QUrl::fromLocalFile(QFINDTESTDATA("tst_PrayerFeature.cpp")));

        flow.feature().checkAdhan(flow.now());
        // The order is part of the check: other media are paused before the banner is asked for.
        QCOMPARE(flow.asked, (QStringList{u"pause"_s, u"banner Asr"_s}));
        QCOMPARE(flow.state().adhanActivePrayer()->name, u"Asr"_s);
        // The volume is set between the source and the start, so the sound does not begin at
        // another level.
        QCOMPARE(flow.sound, (QStringList{u"source tst_PrayerFeature.cpp"_s, u"volume 0.8"_s, u"play"_s}));
        const CalendarContext calendar = CalendarContext::current();
        // The key joins the start of the day and the prayer's name, so the same prayer is new
        // again on the next day.
        QVERIFY(flow.feature().playedPrayerKeys().contains(
            PrayerFeature::prayerDayKey(*calendar.startOfDay(calendar.day(flow.now())), u"Asr"_s)));

        // Once a day: the next pass plays nothing new.
        flow.feature().checkAdhan(flow.now().addSecs(5));
        // Still the pause and the banner of the first pass.
        QCOMPARE(flow.asked.size(), 2);

        // Its end retires it, the prayer's banner with it.
        flow.player->end();
        // Runs the event loop until the value arrives, so the test does not rely on the end being
        // handled within the signal.
        QTRY_COMPARE(flow.state().adhanActivePrayer(), std::nullopt);
        QCOMPARE(flow.asked.last(), u"banner withdrawn"_s);
    }

    // Each row takes away one of the conditions under which the due Asr would sound; the others
    // stay fulfilled.
    void adhanCheckStaysQuiet_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::newRow("the adhan switched off") << Setup([](PrayerFlow &flow) { flow.state().setAdhanEnabled(false); });
        QTest::newRow("the module not shown") << Setup([](PrayerFlow &flow) { flow.shown = false; });
        QTest::newRow("that prayer's adhan off") << Setup([](PrayerFlow &flow) {
            flow.state().setAdhanPrayerNames({u"Fajr"_s});
        });
    }
    void adhanCheckStaysQuiet()
    {
        QFETCH(Setup, setup);
        PrayerFlow flow;
        flow.state().setPrayer(scheduleUntil(flow.now().addSecs(3600), {{u"Asr"_s, flow.now().addSecs(-30)}}));
        flow.state().setAdhanEnabled(true);
        // Has to come after the adhan is switched on, or the row that switches it off would be
        // undone.
        setup(flow);
        flow.feature().checkAdhan(flow.now());
        QCOMPARE(flow.asked, QStringList());
        QCOMPARE(flow.state().adhanActivePrayer(), std::nullopt);
        // Asked from 60 seconds back, where Asr at 30 seconds back still lies ahead. Each row
        // breaks one of the three conditions, so no moment may be found.
        QCOMPARE(flow.feature().nextAdhanMoment(flow.now().addSecs(-60)).has_value(),
                 flow.state().adhanEnabled() && flow.shown && flow.state().adhanPrayerNames().contains(u"Asr"_s));
    }

    void previewWithoutAudioFileRetiresAtTheNextPass()
    {
        PrayerFlow flow;
        flow.feature().previewPrayerAlert(true);
        QCOMPARE(flow.asked, (QStringList{u"pause"_s, u"banner Prayer time"_s}));
        // The state holds no schedule, so the alert carries a general name in place of a prayer's.
        QCOMPARE(flow.state().adhanActivePrayer()->name, u"Prayer time"_s);
        // Nothing to play and nothing to download: the adhan ends a pass of the check later.
        flow.context.clock.advance(8);
        // The 8 seconds are the pause that make() hands the feature as checkPause, so one pass is
        // due on the context's clock; this lets it run.
        AsyncTestSupport::settle();
        QCOMPARE(flow.state().adhanActivePrayer(), std::nullopt);
        QCOMPARE(flow.asked.last(), u"banner withdrawn"_s);
        // A second preview while none plays starts again.
        flow.feature().previewPrayerAlert(false);
        QCOMPARE(flow.state().adhanActivePrayer(), std::nullopt);
    }

    void volumeIsLimited_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<std::optional<double>>("stored");
        QTest::newRow("above one") << 3.0 << std::optional(1.0);
        QTest::newRow("below zero") << -1.0 << std::optional(0.0);
        // The empty column value stands for "nothing written", and the state has to stay at its
        // default.
        QTest::newRow("not a number changes nothing") << std::nan("") << std::optional<double>();
    }
    void volumeIsLimited()
    {
        QFETCH(double, asked);
        QFETCH(std::optional<double>, stored);
        PrayerFlow flow;
        flow.feature().updateAdhanVolume(asked);
        const std::optional<QVariant> written = flow.stored(u"adhanVolume"_s);
        // An absent key stays an empty optional and does not become 0.0, which is what the row
        // below zero expects to find stored.
        QCOMPARE(written ? std::optional(written->toDouble()) : std::nullopt, stored);
        // Where nothing was stored the default of 0.8 must remain; otherwise state and store hold
        // the same limited value.
        QCOMPARE(flow.state().adhanVolume(), stored.value_or(0.8));
    }

    // Ported from the model's state holder: the prayer's values notify only on a real change.
    void stateNotifiesOnlyOnChange_data()
    {
        using Write = std::function<void(PrayerState &)>;
        QTest::addColumn<Write>("first");
        QTest::addColumn<Write>("second");
        QTest::addColumn<int>("notifications");
        const QDateTime instant = QDateTime::fromSecsSinceEpoch(1'709'618'828, Qt::UTC);
        const PrayerTime asr{u"Asr"_s, u"16:21"_s, instant};
        // This and the two helpers below capture their argument by value, because the writes run
        // after this function has returned.
        const auto active = [](const std::optional<PrayerTime> &prayer) {
            return Write([prayer](PrayerState &state) { state.setAdhanActivePrayer(prayer); });
        };
        const auto names = [](const QSet<QString> &set) {
            return Write([set](PrayerState &state) { state.setAdhanPrayerNames(set); });
        };
        const auto progress = [](const std::optional<double> &fraction) {
            return Write([fraction](PrayerState &state) { state.setAdhanDownloadProgress(fraction); });
        };
        // The second time is written three hours east of UTC but is the same moment. QDateTime
        // compares moments, so nothing has changed.
        QTest::newRow("the same prayer") << active(asr)
            << active(PrayerTime{u"Asr"_s, u"16:21"_s, instant.toOffsetFromUtc(3 * 3600)}) << 0;
        // Name and clock text are the same; the moment alone differs and must be enough to notify.
        QTest::newRow("the prayer a day later") << active(asr) << active(PrayerTime{u"Asr"_s, u"16:21"_s, instant.addDays(1)})
                                                << 1;
        QTest::newRow("prayer names built in another order")
            << names({u"Fajr"_s, u"Dhuhr"_s, u"Asr"_s}) << names({u"Asr"_s, u"Fajr"_s, u"Dhuhr"_s}) << 0;
        // The same name spelt with composed letters and with separate combining dots. QString
        // compares code units, so a plain comparison of the sets would take them for different
        // names.
        QTest::newRow("prayer names in another normalisation")
            << names({u"\u1e62ub\u1e25"_s}) << names({u"S\u0323ubh\u0323"_s}) << 0;
        QTest::newRow("prayer names without one") << names({u"Fajr"_s, u"Asr"_s}) << names({u"Fajr"_s}) << 1;
        // No progress and a progress of 0.0 are two different values, so the step between them is
        // a change.
        QTest::newRow("optional number over none") << progress(std::nullopt) << progress(0.0) << 1;
        QTest::newRow("none over none") << progress(std::nullopt) << progress(std::nullopt) << 0;
        QTest::newRow("same instant in another zone")
            << Write([instant](PrayerState &state) { state.setPrayerUpdatedAt(instant); })
            << Write([instant](PrayerState &state) { state.setPrayerUpdatedAt(instant.toOffsetFromUtc(8 * 3600)); }) << 0;
    }
    void stateNotifiesOnlyOnChange()
    {
        using Write = std::function<void(PrayerState &)>;
        QFETCH(Write, first);
        QFETCH(Write, second);
        QFETCH(int, notifications);
        // The state stands alone here, without feature or settings, so the notices come from its
        // own setters.
        PrayerState state;
        // Runs before the connections are made, so its own notices are not counted.
        first(state);
        int changes = 0;
        // A row writes a single property, but all four signals are counted, so a notice on a wrong
        // one would show too. They can share one list because their signatures are alike.
        for (auto signal : {&PrayerState::adhanActivePrayerChanged, &PrayerState::adhanPrayerNamesChanged,
                            &PrayerState::adhanDownloadProgressChanged, &PrayerState::prayerUpdatedAtChanged})
            QObject::connect(&state, signal, &state, [&changes] { ++changes; });
        second(state);
        QCOMPARE(changes, notifications);
    }

    void inPlaceEditAlwaysNotifies()
    {
        PrayerState state;
        QSignalSpy names(&state, &PrayerState::adhanPrayerNamesChanged);
        // Unlike the setters above, an edit in place is not compared with the value before it, so
        // even an insertion without effect notifies.
        state.editAdhanPrayerNames([](QSet<QString> &set) { set.insert(u"Fajr"_s); }); // already a member
        QCOMPARE(names.count(), 1);
    }

    // Ported from the model's state holder: a view reads the schedule's fields, an absent one
    // as undefined, and the adhan's prayers as a sorted array.
    void viewsReadTheSchedule()
    {
        PrayerState state;
        const QDateTime maghrib(QDate(2024, 3, 5), QTime(19, 21), Qt::UTC);
        // No source is given, so it stays empty, and Fajr has no moment. The QML below reads both
        // of these gaps.
        state.setPrayer(PrayerSchedule{u"2024-03-05"_s,
                                       {PrayerTime{u"Fajr"_s, u"05:40"_s, std::nullopt},
                                        PrayerTime{u"Maghrib"_s, u"19:21"_s, maghrib}},
                                       u"Asia/Kuala_Lumpur"_s});
        // Declared after the state and before the reader, so the reader is destroyed first, then
        // the engine, and the state last.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The component is compiled from this text; the address merely names it. Each binding
        // tests `state` first, so it has a value while the property is still null.
        component.setData("import QtQml\nimport Corvane.Features\nQtObject {\n"
                          "    property PrayerState state\n"
                          "    readonly property string date: state ? state.prayer.date : ''\n"
                          "    readonly property string zone: state ? state.prayer.timeZoneIdentifier : ''\n"
                          "    readonly property bool noSource: state ? state.prayer.source.length === 0 : false\n"
                          "    readonly property string second: state ? state.prayer.times[1].name : ''\n"
                          "    readonly property bool firstUntimed: state ? !state.prayer.times[0].hasScheduledAt : false\n"
                          "    readonly property double secondAt: state ? state.prayer.times[1].scheduledAt.getTime() : 0\n"
                          "    readonly property string names: state ? Array.from(state.adhanPrayerNames).join(',') : ''\n"
                          "}",
                          QUrl(u"qrc:/Reader.qml"_s));
        std::unique_ptr<QObject> reader(component.createWithInitialProperties({{u"state"_s, QVariant::fromValue(&state)}}));
        // With a null reader the message carries the QML errors, for example an unknown type or
        // property.
        QVERIFY2(reader, qPrintable(component.errorString()));
        QCOMPARE(reader->property("date").toString(), u"2024-03-05"_s);
        QCOMPARE(reader->property("zone").toString(), u"Asia/Kuala_Lumpur"_s);
        QVERIFY(reader->property("noSource").toBool());
        QCOMPARE(reader->property("second").toString(), u"Maghrib"_s);
        QVERIFY(reader->property("firstUntimed").toBool());
        // getTime() gives milliseconds as a double, which holds a date of this size exactly, so
        // the conversion to qint64 loses nothing.
        QCOMPARE(qint64(reader->property("secondAt").toDouble()), maghrib.toMSecsSinceEpoch());
        // Also checks the order: the state keeps a set, and the view must get the names sorted.
        QCOMPARE(reader->property("names").toString(), u"Asr,Dhuhr,Fajr,Isha,Maghrib"_s);
    }

    void viewsCannotWriteTheState()
    {
        PrayerFlow flow;
        // The adhan is off in a new flow, so true is the value that would show.
        ReadOnlyStateCheck::assignFromView(flow.prayer->state(), "PrayerState", "state.adhanEnabled = true");
        QVERIFY(!flow.state().adhanEnabled());
    }

    void goneWhileFetching()
    {
        PrayerFlow flow;
        // Valid for an hour, so the answer would be cached if something still took it.
        flow.service.answers = {scheduleUntil(flow.now().addSecs(3600))};
        flow.feature().refreshPrayer();
        // Destroys the feature while its request is suspended. When the answer comes, the waiting
        // code must not touch the feature or store anything.
        flow.prayer.reset();
        flow.answer(1);
        QCOMPARE(flow.stored(u"prayerCache"_s), std::nullopt);
    }
};

} // namespace PrayerFeatureTest

QTEST_MAIN(PrayerFeatureTest::tst_PrayerFeature)
#include "tst_PrayerFeature.moc"
