/*
 * Drives the model's prayer refresh with a service that parks its requests until the test answers
 * them, so replies can come late, out of order or not at all. A refresh goes through
 * HeldPrayerService into PrayerAsks, where the test reads what was asked and then calls answer()
 * with a schedule or none. The results are read back from the prayer state and from the settings
 * that hold the cache. Time comes from the factory's manual clock, so validity and fetch times are
 * exact.
 */
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneServices/Prayer/PrayerService.h"

#include "ModelUnderTest.h"

#include "CorvaneModels/Prayer/CoordinateText.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PrayerRefreshTest {

namespace {

using Options = PrayerCalculationOptions;
using ModelStep = std::function<void(AbstractAppModel &)>;

/// The prayer requests the model made, each answered when the test says.
struct PrayerAsks {
    // Held through a shared pointer by both the list and the suspended request, so it lives until
    // the later of the two lets go.
    struct Ask {
        QString place; ///< "city, country" or "latitude, longitude"
        Options options;
        OneShotEvent answered;
        // Stays empty unless answer() fills it, so a request released by answerAll() alone ends as
        // a failed fetch.
        std::optional<PrayerSchedule> schedule;
    };

    // The index counts requests in the order they were made, from 0, and may be answered in any
    // order.
    void answer(qsizetype index, const std::optional<PrayerSchedule> &schedule)
    {
        // The schedule must be in place before the event is set, because the waiting request reads
        // it as soon as it resumes. Settling afterwards gives the model its turn to handle the
        // reply before the test looks.
        asks.at(index)->schedule = schedule;
        asks.at(index)->answered.set();
        AsyncTestSupport::settle();
    }

    // Releases whatever is still waiting without touching the schedules. Requests answered earlier
    // have their event set a second time and keep the schedule they were given.
    void answerAll()
    {
        for (const std::shared_ptr<Ask> &ask : std::as_const(asks))
            ask->answered.set();
        AsyncTestSupport::settle();
    }

    QList<std::shared_ptr<Ask>> asks;
};

/// The model's prayer service, holding every request until the test answers it.
class HeldPrayerService final : public PrayerService
{
public:
    // Only a reference is kept, so the PrayerAsks must outlive the model that owns this service.
    explicit HeldPrayerService(PrayerAsks &asks) : m_asks(asks) { }

    QCoro::Task<std::optional<PrayerSchedule>> schedule(QString city, QString country, Options options) override
    {
        return held(m_asks, city + u", "_s + country, options);
    }
    QCoro::Task<std::optional<PrayerSchedule>> schedule(double latitude, double longitude, Options options) override
    {
        // Coordinates go through CoordinateText, so the recorded place carries its formatting: 4.6
        // and 101.0 are expected as "4.6, 101.0", not as "4.6, 101".
        return held(m_asks, CoordinateText::of(latitude) + u", "_s + CoordinateText::of(longitude), options);
    }

private:
    // Static, so the suspended coroutine holds no pointer to the service and can still finish
    // after the service is destroyed, which the fixture's destructor relies on. The place and
    // options are taken by value to live in the coroutine's frame. The asks reference is used only
    // before the wait.
    static QCoro::Task<std::optional<PrayerSchedule>> held(PrayerAsks &asks, QString place, Options options)
    {
        auto ask = std::make_shared<PrayerAsks::Ask>();
        ask->place = place;
        ask->options = options;
        // Recorded before the wait, so the test can see and count the request while it is
        // unanswered.
        asks.asks.append(ask);
        co_await ask->answered.wait();
        std::optional<PrayerSchedule> answer = ask->schedule;
        co_return answer;
    }

    PrayerAsks &m_asks;
};

/// A model in Ipoh, Malaysia, on the default calculation, whose prayer requests the test answers.
struct PrayerRefreshFixture {
    // Declared before the model so that it is destroyed after it: the model's service refers to
    // it.
    PrayerAsks prayer;
    std::unique_ptr<ModelUnderTest> test;

    PrayerRefreshFixture()
    {
        // The service and the place are set on the factory inside the callback, so the model finds
        // both when it is built from that factory.
        test = std::make_unique<ModelUnderTest>([this](FakeAppModelFactory &factory) {
            factory.prayers = std::make_unique<HeldPrayerService>(prayer);
            factory.defaults().set(u"city"_s, u"Ipoh"_s);
            factory.defaults().set(u"country"_s, u"Malaysia"_s);
        });
        // The tests count requests from zero after this, so asks.at(0) is the first one a test
        // causes itself.
        test->settleAndForget();
    }
    // The service refers to this object's own prayer member, so the fixture has to stay where it
    // was built.
    PrayerRefreshFixture(const PrayerRefreshFixture &) = delete;
    PrayerRefreshFixture &operator=(const PrayerRefreshFixture &) = delete;

    /// Requests still held end with the model gone: nothing of them lands.
    ~PrayerRefreshFixture()
    {
        // The order matters: with the model gone first, the released requests have no state or
        // cache left to write to. Releasing them afterwards lets their coroutines run to the end
        // instead of staying suspended.
        test.reset();
        prayer.answerAll();
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] SettingsStore &settings() const { return test->model->defaults(); }
};

/// A day's times from `source`, holding for `seconds` after the fake clock's origin (none: no
/// end given).
PrayerSchedule dayFrom(const QString &source, std::optional<double> seconds = 3600)
{
    PrayerSchedule schedule;
    schedule.date = u"01 Mar 2026"_s;
    schedule.times = {PrayerTime{.name = u"Fajr"_s, .value = u"06:10"_s},
                      PrayerTime{.name = u"Dhuhr"_s, .value = u"13:20"_s}};
    schedule.source = source;
    if (seconds)
        schedule.validUntil = FakeAppModelFactory::origin().addMSecs(qint64(*seconds * 1000));
    return schedule;
}

constexpr auto unavailable = "Prayer times unavailable. Check your location and connection.";
// The request key on the default options, with city and country in lower case. The last three
// fields are method, school and high-latitude rule: the defaults give -1, 0 and 3, while Makkah,
// Hanafi and one seventh give 4, 1 and 2 in calculation().
const QString ipohKey = u"v2|city|ipoh|malaysia|-1|0|3"_s;

} // namespace

/// The model's prayer refresh: which schedule it asks for, which reply it accepts, what it
/// shows and caches, and the calculation setter.
class tst_PrayerRefresh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replies_data();
    void replies();
    void aRefusedReplyKeepsWhatIsShown();
    void nothingToAskFor_data();
    void nothingToAskFor();
    void overtakenRepliesAreDropped_data();
    void overtakenRepliesAreDropped();
    void aReplyForAPlaceLeftMeanwhile();
    void calculation_data();
    void calculation();
};

void tst_PrayerRefresh::replies_data()
{
    QTest::addColumn<std::optional<PrayerSchedule>>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("holding for an hour: shown and cached") << std::optional(dayFrom(u"JAKIM"_s)) << true;
    // A failed fetch and a reply that cannot be trusted to hold end alike: refused, with the same
    // sentence and nothing cached.
    QTest::newRow("no schedule") << std::optional<PrayerSchedule>() << false;
    QTest::newRow("no end of validity") << std::optional(dayFrom(u"JAKIM"_s, std::nullopt)) << false;
    QTest::newRow("ended a second ago") << std::optional(dayFrom(u"JAKIM"_s, -1)) << false;
    QTest::newRow("ends right now") << std::optional(dayFrom(u"JAKIM"_s, 0)) << false;
}

void tst_PrayerRefresh::replies()
{
    QFETCH(std::optional<PrayerSchedule>, reply);
    QFETCH(bool, accepted);

    PrayerRefreshFixture fixture;
    AbstractAppModel &model = fixture.model();
    // Set beforehand so that the empty error checked after the refresh proves it was cleared, not
    // merely never set.
    model.prayer()->state()->setPrayerError(u"an older sentence"_s);
    model.prayer()->refreshPrayer();
    QCOMPARE(fixture.prayer.asks.size(), 1);
    QCOMPARE(fixture.prayer.asks.at(0)->place, u"Ipoh, Malaysia"_s);
    QCOMPARE(fixture.prayer.asks.at(0)->options, Options());
    // The fetch clears the sentence; nothing is shown while it runs.
    QCOMPARE(model.prayer()->state()->prayerError(), std::nullopt);
    QCOMPARE(model.prayer()->state()->prayer(), std::nullopt);

    // Moves the clock between request and reply, so the update time checked below can only be that
    // of the answer: origin plus 250 ms, not the origin.
    fixture.test->factory->manualClock.advance(0.25);
    fixture.prayer.answer(0, reply);

    SettingsStore &settings = fixture.settings();
    // A refused reply must leave all three cache settings absent, since a key or time without its
    // schedule would describe a cache that is not there.
    if (!accepted) {
        QCOMPARE(model.prayer()->state()->prayer(), std::nullopt);
        QCOMPARE(model.prayer()->state()->prayerUpdatedAt(), std::nullopt);
        QCOMPARE(model.prayer()->state()->prayerError(), std::optional<QString>(QString::fromUtf8(unavailable)));
        QVERIFY(!settings.contains(u"prayerCache"_s));
        QVERIFY(!settings.contains(u"prayerCacheKey"_s));
        QVERIFY(!settings.contains(u"prayerCacheFetchedAt"_s));
        return;
    }
    const QDateTime answeredAt = FakeAppModelFactory::origin().addMSecs(250);
    QCOMPARE(model.prayer()->state()->prayer(), reply);
    QCOMPARE(model.prayer()->state()->prayerError(), std::nullopt);
    QCOMPARE(model.prayer()->state()->prayerUpdatedAt(), std::optional(answeredAt));
    // The cache: the schedule's stored form, the key it was fetched for, the fetch time.
    QCOMPARE(settings.data(u"prayerCache"_s), std::optional(Json::encodeBytes(*reply)));
    QCOMPARE(settings.value(u"prayerCacheKey"_s), std::optional<QVariant>(ipohKey));
    // Stored as seconds since the epoch in a double, so the quarter second survives the division
    // by 1000.
    QCOMPARE(settings.doubleValue(u"prayerCacheFetchedAt"_s), double(answeredAt.toMSecsSinceEpoch()) / 1000.0);

    // The next launch shows it before any fetch.
    auto relaunch = std::make_unique<FakeAppModelFactory>();
    // Copies the stored settings into a fresh factory, which stands for the next launch: nothing
    // else is carried over.
    for (const QString &key : settings.keys())
        relaunch->defaults().set(key, *settings.value(key));
    // A minute later the hour-long schedule still holds, and the update time has to come from the
    // cache because the clock now reads something else.
    relaunch->manualClock.advance(60);
    const auto relaunched = AbstractAppModel::create(std::move(relaunch));
    QCOMPARE(relaunched->prayer()->state()->prayer(), reply);
    QCOMPARE(relaunched->prayer()->state()->prayerUpdatedAt(), std::optional(answeredAt));
}

void tst_PrayerRefresh::aRefusedReplyKeepsWhatIsShown()
{
    PrayerRefreshFixture fixture;
    AbstractAppModel &model = fixture.model();
    model.prayer()->refreshPrayer();
    // The clock has not moved yet, so this schedule holds until 3600 s and its update time is the
    // origin itself.
    fixture.prayer.answer(0, dayFrom(u"first"_s));
    const QByteArray cached = *fixture.settings().data(u"prayerCache"_s);

    // Cached for this place and still holding: it stays on show through the next fetch and
    // past its failure.
    fixture.test->factory->manualClock.advance(60);
    model.prayer()->refreshPrayer();
    QCOMPARE(fixture.prayer.asks.size(), 2);
    QCOMPARE(model.prayer()->state()->prayer(), std::optional(dayFrom(u"first"_s)));
    // Answered at 60 s with an end at 30 s, so this schedule has expired on arrival and is
    // refused. The first one, its update time and its cached bytes must stay as they were, and
    // only the sentence is new.
    fixture.prayer.answer(1, dayFrom(u"expired"_s, 30));
    QCOMPARE(model.prayer()->state()->prayer(), std::optional(dayFrom(u"first"_s)));
    QCOMPARE(model.prayer()->state()->prayerUpdatedAt(), std::optional(FakeAppModelFactory::origin()));
    QCOMPARE(model.prayer()->state()->prayerError(), std::optional<QString>(QString::fromUtf8(unavailable)));
    QCOMPARE(fixture.settings().data(u"prayerCache"_s), std::optional(cached));

    // Once it no longer holds, a refresh takes it down.
    fixture.test->factory->manualClock.advance(3600);
    // The clock stands at 3660 s, past the first schedule's end at 3600 s. It is gone as soon as
    // the refresh starts: this third request is never answered within the test.
    model.prayer()->refreshPrayer();
    QCOMPARE(model.prayer()->state()->prayer(), std::nullopt);
    QCOMPARE(model.prayer()->state()->prayerUpdatedAt(), std::nullopt);
}

void tst_PrayerRefresh::nothingToAskFor_data()
{
    // Each step changes the model's place before the refresh, starting from the fixture's Ipoh,
    // Malaysia.
    QTest::addColumn<ModelStep>("setup");
    QTest::addColumn<std::optional<QString>>("error");
    QTest::addColumn<bool>("locates");

    const std::optional<QString> enterBoth(u"Enter both city and country."_s);
    QTest::newRow("no city") << ModelStep([](AbstractAppModel &m) { m.location()->state()->setCity(QString()); }) << enterBoth << false;
    QTest::newRow("no country") << ModelStep([](AbstractAppModel &m) { m.location()->state()->setCountry(QString()); }) << enterBoth << false;
    QTest::newRow("current location, not yet located")
        << ModelStep([](AbstractAppModel &m) { m.location()->state()->setUseCurrentLocation(true); }) << std::optional<QString>() << true;
    // One coordinate alone is no position: the model must locate again instead of asking for a
    // schedule with half of it.
    QTest::newRow("current location, a latitude only") << ModelStep([](AbstractAppModel &m) {
        m.location()->state()->setUseCurrentLocation(true);
        m.location()->state()->setCurrentLatitude(4.6);
    }) << std::optional<QString>() << true;
}

void tst_PrayerRefresh::nothingToAskFor()
{
    QFETCH(ModelStep, setup);
    QFETCH(std::optional<QString>, error);
    QFETCH(bool, locates);

    PrayerRefreshFixture fixture;
    AbstractAppModel &model = fixture.model();
    setup(model);
    model.prayer()->refreshPrayer();
    QVERIFY(fixture.prayer.asks.isEmpty());
    // A missing city or country is told to the user, whereas a missing position shows no sentence
    // and starts a location request instead.
    QCOMPARE(model.prayer()->state()->prayerError(), error);
    QCOMPARE(fixture.test->count(u"requestCurrentLocation"_s), qsizetype(locates ? 1 : 0));
}

void tst_PrayerRefresh::overtakenRepliesAreDropped_data()
{
    // The step takes the model as its argument because the test runs it on two separate fixtures.
    QTest::addColumn<ModelStep>("meanwhile");
    QTest::addColumn<QString>("secondPlace");

    QTest::newRow("a second refresh") << ModelStep([](AbstractAppModel &m) { m.prayer()->refreshPrayer(); }) << u"Ipoh, Malaysia"_s;
    QTest::newRow("another city, then its refresh") << ModelStep([](AbstractAppModel &m) {
        m.location()->state()->setCity(u"Penang"_s);
        m.prayer()->refreshPrayer();
    }) << u"Penang, Malaysia"_s;
    // Setting the calculation asks again by itself, so this step makes no refresh of its own. The
    // place stays the same and only the options differ.
    QTest::newRow("another calculation")
        << ModelStep([](AbstractAppModel &m) { m.prayer()->setPrayerCalculation({.method = Options::Method::jakim}); })
        << u"Ipoh, Malaysia"_s;
    // Both coordinates are known here, so the refresh can ask by position at once, unlike the rows
    // of nothingToAskFor.
    QTest::newRow("the current location switched on, then its refresh") << ModelStep([](AbstractAppModel &m) {
        m.location()->state()->setCurrentLatitude(4.6);
        m.location()->state()->setCurrentLongitude(101.0);
        m.location()->state()->setUseCurrentLocation(true);
        m.prayer()->refreshPrayer();
    }) << u"4.6, 101.0"_s;
}

void tst_PrayerRefresh::overtakenRepliesAreDropped()
{
    QFETCH(ModelStep, meanwhile);
    QFETCH(QString, secondPlace);

    PrayerRefreshFixture fixture;
    AbstractAppModel &model = fixture.model();
    model.prayer()->refreshPrayer();
    meanwhile(model);
    // Exactly two: changing the city or the location settings does not ask by itself, only the
    // refresh after it does.
    QCOMPARE(fixture.prayer.asks.size(), 2);
    QCOMPARE(fixture.prayer.asks.at(1)->place, secondPlace);

    // The newer request answers first; the older one's later answer changes nothing.
    fixture.prayer.answer(1, dayFrom(u"newer"_s));
    fixture.prayer.answer(0, dayFrom(u"older"_s));
    QCOMPARE(model.prayer()->state()->prayer(), std::optional(dayFrom(u"newer"_s)));
    QCOMPARE(fixture.settings().data(u"prayerCache"_s), std::optional(Json::encodeBytes(dayFrom(u"newer"_s))));
    // Compared with the model's present key because the place or the calculation differs from row
    // to row.
    QCOMPARE(fixture.settings().string(u"prayerCacheKey"_s), std::optional(model.prayer()->prayerRequestKey()));

    // Nor does an older failure: no sentence over the newer schedule.
    PrayerRefreshFixture failing;
    // Needs a fixture of its own, as the first one's two requests are already answered.
    failing.model().prayer()->refreshPrayer();
    meanwhile(failing.model());
    failing.prayer.answer(1, dayFrom(u"newer"_s));
    failing.prayer.answer(0, std::nullopt);
    QCOMPARE(failing.model().prayer()->state()->prayer(), std::optional(dayFrom(u"newer"_s)));
    QCOMPARE(failing.model().prayer()->state()->prayerError(), std::nullopt);
}

void tst_PrayerRefresh::aReplyForAPlaceLeftMeanwhile()
{
    // The place changed, and no refresh has asked for the new one yet.
    PrayerRefreshFixture fixture;
    AbstractAppModel &model = fixture.model();
    model.prayer()->refreshPrayer();
    // A different spelling counts as a different place. The reply is dropped without a sentence,
    // since it neither failed nor belongs to what is now set.
    model.location()->state()->setCountry(u"MY"_s);
    fixture.prayer.answer(0, dayFrom(u"Malaysia"_s));
    QCOMPARE(model.prayer()->state()->prayer(), std::nullopt);
    QCOMPARE(model.prayer()->state()->prayerError(), std::nullopt);
    QVERIFY(!fixture.settings().contains(u"prayerCache"_s));
}

void tst_PrayerRefresh::calculation_data()
{
    QTest::addColumn<Options>("options");
    // An empty value marks the row where nothing may be stored and no request made.
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("the same as in force: nothing") << Options() << QByteArray();
    QTest::newRow("Makkah, Hanafi, one seventh")
        << Options{.method = Options::Method::makkah,
                   .school = Options::School::hanafi,
                   .highLatitude = Options::HighLatitude::oneSeventh}
        << QByteArray(R"({"highLatitude":2,"method":4,"school":1})");
}

void tst_PrayerRefresh::calculation()
{
    QFETCH(Options, options);
    QFETCH(QByteArray, stored);

    PrayerRefreshFixture fixture;
    AbstractAppModel &model = fixture.model();
    // No refresh is called here: the single request checked below comes from the setter.
    model.prayer()->setPrayerCalculation(options);
    QCOMPARE(model.prayer()->state()->prayerCalculation(), options);
    if (stored.isEmpty()) {
        QVERIFY(!fixture.settings().contains(u"prayerCalculation"_s));
        QVERIFY(fixture.prayer.asks.isEmpty());
        return;
    }
    // The stored form is compared byte for byte, so the order of its keys and their numeric values
    // are part of what is checked.
    QCOMPARE(fixture.settings().data(u"prayerCalculation"_s), std::optional(stored));
    QCOMPARE(fixture.prayer.asks.size(), 1);
    QCOMPARE(fixture.prayer.asks.at(0)->options, options);
    QCOMPARE(model.prayer()->prayerRequestKey(), u"v2|city|ipoh|malaysia|4|1|2"_s);
}

} // namespace PrayerRefreshTest

QTEST_MAIN(PrayerRefreshTest::tst_PrayerRefresh)
#include "tst_PrayerRefresh.moc"
