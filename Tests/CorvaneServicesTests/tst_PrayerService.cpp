/*
 * Drives the prayer service through fakes for geocoding and schedules, and checks what it asks,
 * what it remembers and when it gives up. A request goes from city and country, or coordinates, to
 * a place, then to the source chosen by the place's country code, and the result is reused while
 * it still applies. The fakes count their calls, so caching is observed as calls that did not
 * happen. Wall time is a member the tests change by hand, and the timeout runs on a manual clock.
 * The last test swaps the fake sources for the web ones, talking to a loopback server.
 */
#include "CorvaneServices/Prayer/PrayerService.h"

#include "AsyncTestSupport.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvaneServices/Prayer/PrayerDates.h"
#include "CorvaneServices/Prayer/PrayerGeocoder.h"
#include "CorvaneServices/Prayer/PrayerSources.h"
#include "CorvaneServices/Prayer/WebPrayerSources.h"
#include "PrayerLoopback.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
namespace PrayerServiceTest {

using Method = PrayerCalculationOptions::Method;

namespace {

/// Answers from a table of "city|country" (or "reverse") to places, counting calls; a silent
/// one never answers until cancelled.
class FakeGeocoder final : public PrayerGeocoder
{
public:
    // Keys are matched exactly, including case and spaces, so a test that expects several
    // spellings to be looked up must insert each of them.
    QMap<QString, PrayerPlace> places;
    bool silent = false;
    int forwardCalls = 0;
    int reverseCalls = 0;
    QStringList asked;

    // This is a plain function returning a task, not a coroutine: the call is counted and recorded
    // at once, even if the task is never awaited.
    QCoro::Task<std::optional<PrayerPlace>> forward(QString city, QString country, CancellationToken token) override
    {
        ++forwardCalls;
        asked.append(city + u", "_s + country);
        return answer(places.value(city + u'|' + country), places.contains(city + u'|' + country), silent, token);
    }

    // The coordinates are ignored; whatever is stored under "reverse" is the answer for any point.
    QCoro::Task<std::optional<PrayerPlace>> reverse(double, double, CancellationToken token) override
    {
        ++reverseCalls;
        return answer(places.value(u"reverse"_s), places.contains(u"reverse"_s), silent, token);
    }

private:
    // Static with parameters taken by value, so the coroutine frame holds its own copies and never
    // touches the fake. The fake may be destroyed with the service while this task is still
    // suspended.
    static QCoro::Task<std::optional<PrayerPlace>> answer(PrayerPlace place, bool known, bool silent,
                                                          CancellationToken token)
    {
        if (silent) {
            // The wait ends through the token and nothing else, so a silent lookup that finishes
            // proves that somebody cancelled it.
            co_await token.cancelled();
            co_return std::nullopt;
        }
        if (!known)
            co_return std::nullopt;
        co_return place;
    }
};

/// Counts calls per source and answers a schedule valid until `validFor` seconds after `now`.
class FakeSources final : public PrayerSources
{
public:
    // Must be set before a schedule is asked for, since calling an empty std::function throws;
    // init() does so.
    std::function<QDateTime()> now;
    // In seconds, and may be zero or negative to produce a schedule that has already expired on
    // arrival.
    double validFor = 3600;
    // Left empty it stands for a list that could not be fetched, which differs from a fetched list
    // with no entries, "[]".
    std::optional<QByteArray> locations;
    bool hang = false;
    int malaysianCalls = 0;
    int singaporeCalls = 0;
    int internationalCalls = 0;
    int locationCalls = 0;
    // Kept in call order, like the days and options below, so that tests can check what the
    // service passed on and not just how often it called.
    QList<std::pair<double, double>> malaysianCoordinates;
    QList<QDateTime> malaysianDays;
    QList<PrayerCalculationOptions> internationalOptions;

    QCoro::Task<std::optional<QByteArray>> malaysianLocations(CancellationToken) override
    {
        ++locationCalls;
        return ready(locations);
    }

    QCoro::Task<std::optional<PrayerSchedule>> malaysian(double latitude, double longitude, QDateTime day,
                                                         CancellationToken token) override
    {
        ++malaysianCalls;
        malaysianCoordinates.append({latitude, longitude});
        malaysianDays.append(day);
        return answer(u"JAKIM"_s, token);
    }

    QCoro::Task<std::optional<PrayerSchedule>> singapore(QDateTime, CancellationToken token) override
    {
        ++singaporeCalls;
        return answer(u"MUIS"_s, token);
    }

    QCoro::Task<std::optional<PrayerSchedule>> international(double, double, QTimeZone, PrayerCalculationOptions options,
                                                             QDateTime, CancellationToken token) override
    {
        ++internationalCalls;
        internationalOptions.append(options);
        return answer(u"AlAdhan"_s, token);
    }

    // Counts schedule requests; the Malaysian location list has its own counter and is left out.
    [[nodiscard]] int fetches() const { return malaysianCalls + singaporeCalls + internationalCalls; }

private:
    // Wraps a value in a task that finishes without waiting.
    template<class T>
    static QCoro::Task<T> ready(T value)
    {
        co_return value;
    }

    // Runs at call time and not as a coroutine, so now() is read and the expiry fixed before any
    // waiting. With validFor 3600 and a time of 04:00, validUntil is 05:00.
    QCoro::Task<std::optional<PrayerSchedule>> answer(QString source, CancellationToken token)
    {
        PrayerSchedule schedule{.date = u"today"_s,
                                .times = {PrayerTime{.name = u"Fajr"_s, .value = u"05:00"_s, .scheduledAt = now()}},
                                .source = source,
                                .validUntil = now().addMSecs(qint64(validFor * 1000))};
        return hanging(std::move(schedule), hang, std::move(token));
    }

    // Takes the flag and the schedule by value for the same reason as the geocoder's answer(): the
    // frame must outlive the fake when the service is destroyed in mid-request.
    static QCoro::Task<std::optional<PrayerSchedule>> hanging(PrayerSchedule schedule, bool hang, CancellationToken token)
    {
        if (hang) {
            co_await token.cancelled();
            co_return std::nullopt;
        }
        co_return schedule;
    }
};

// Also used for Penang and Shah Alam below, where the zone and country code matter and the exact
// position does not.
const PrayerPlace kualaLumpur{3.139, 101.6869, u"Asia/Kuala_Lumpur"_s, u"MY"_s};
const PrayerPlace singaporeCity{1.29, 103.85, u"Asia/Singapore"_s, u"SG"_s};
const PrayerPlace paris{48.8566, 2.3522, u"Europe/Paris"_s, u"FR"_s};

} // namespace

class tst_PrayerService : public QObject
{
    Q_OBJECT

private slots:
    // Builds a fresh service for each test function and each data row, so counters and remembered
    // places never carry over.
    void init()
    {
        m_now = QDateTime(QDate(2025, 3, 15), QTime(4, 0), QTimeZone::utc());
        auto geocoder = std::make_unique<FakeGeocoder>();
        auto sources = std::make_unique<FakeSources>();
        // The raw pointers are taken before ownership moves into the service; afterwards the
        // unique_ptrs are empty. They stay valid until m_service is reset.
        m_geocoder = geocoder.get();
        m_sources = sources.get();
        // The fake and the service read the same m_now through their lambdas, so one assignment in
        // a test moves time for both.
        m_sources->now = [this] { return m_now; };
        m_clock = std::make_unique<ManualClock>();
        PrayerService::Parts parts{.geocoder = std::move(geocoder),
                                   .sources = std::move(sources),
                                   .now = [this] { return m_now; },
                                   .clock = m_clock.get()};
        m_service = std::make_unique<PrayerService>(std::move(parts));
    }

    // The service goes first, while its clock still exists; the next init() replaces the clock.
    // Settling afterwards lets work that was ended by the destruction finish inside its own test.
    void cleanup()
    {
        m_service.reset();
        AsyncTestSupport::settle();
    }

    void malaysiaTest_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("malaysian");
        QTest::newRow("MY") << u"MY"_s << true;
        QTest::newRow("mys") << u"mys"_s << true;
        QTest::newRow("Malaysia with spaces and a line break") << u"  Malaysia\n"_s << true;
        QTest::newRow("MALAYSIA") << u"MALAYSIA"_s << true;
        // Surrounding white space and case are forgiven, punctuation is not.
        QTest::newRow("Malaysia.") << u"Malaysia."_s << false;
        QTest::newRow("Singapore") << u"Singapore"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    void malaysiaTest()
    {
        QFETCH(QString, country);
        QFETCH(bool, malaysian);
        QCOMPARE(PrayerService::isMalaysia(country), malaysian);
    }

    void blankInputsAskNothing_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::newRow("country of two spaces") << u"Kuala Lumpur"_s << u"  "_s;
        QTest::newRow("empty city") << QString() << u"Malaysia"_s;
        QTest::newRow("city of a line break") << u"\n"_s << u"Malaysia"_s;
    }

    void blankInputsAskNothing()
    {
        QFETCH(QString, city);
        QFETCH(QString, country);
        // Blank means empty once white space is removed, and it is refused before the geocoder,
        // the location list or a source is touched.
        QVERIFY(!run(city, country));
        QCOMPARE(m_geocoder->forwardCalls, 0);
        QCOMPARE(m_sources->locationCalls + m_sources->fetches(), 0);
    }

    void invalidCoordinatesAskNothing()
    {
        // Latitude ends at 90 and longitude at 180. Each call breaks one limit and keeps the other
        // value valid, so both checks are exercised.
        QVERIFY(!QCoro::waitFor(m_service->schedule(91.0, 0.0, {})));
        QVERIFY(!QCoro::waitFor(m_service->schedule(0.0, 180.5, {})));
        QCOMPARE(m_geocoder->reverseCalls, 0);
        QCOMPARE(m_sources->fetches(), 0);
    }

    void choosesTheSourceByCountry_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<PrayerPlace>("place");
        QTest::addColumn<QString>("source");

        QTest::newRow("Kuala Lumpur: JAKIM") << u"Kuala Lumpur"_s << u"Malaysia"_s << kualaLumpur << u"JAKIM"_s;
        QTest::newRow("Singapore: the geocoder's SG picks MUIS")
            << u"Singapore"_s << u"Singapore"_s << singaporeCity << u"MUIS"_s;
        QTest::newRow("Johor Bahru typed MY, the geocoder's code decides")
            << u"Johor Bahru"_s << u"MY"_s << PrayerPlace{1.46, 103.76, u"Asia/Kuala_Lumpur"_s, u"MY"_s} << u"JAKIM"_s;
        // The country code from the geocoder is compared without regard to case, so "sg" still
        // picks MUIS.
        QTest::newRow("lower-case sg") << u"Singapore"_s << u"SG"_s
                                       << PrayerPlace{1.29, 103.85, u"Asia/Singapore"_s, u"sg"_s} << u"MUIS"_s;
        QTest::newRow("Paris: AlAdhan") << u"Paris"_s << u"France"_s << paris << u"AlAdhan"_s;
    }

    void choosesTheSourceByCountry()
    {
        QFETCH(QString, city);
        QFETCH(QString, country);
        QFETCH(PrayerPlace, place);
        QFETCH(QString, source);
        m_geocoder->places.insert(city + u'|' + country, place);
        const std::optional<PrayerSchedule> schedule = run(city, country);
        QVERIFY(schedule);
        QCOMPARE(schedule->source, source);
        QCOMPARE(m_sources->fetches(), 1);
        // City and country reach the geocoder as typed, with the case kept.
        QCOMPARE(m_geocoder->asked, QStringList{city + u", "_s + country});
    }

    void askedForThePlacesMidnightInMalaysia()
    {
        m_geocoder->places.insert(u"Kuala Lumpur|Malaysia"_s, kualaLumpur);
        m_now = QDateTime(QDate(2025, 3, 15), QTime(17, 0), QTimeZone::utc()); // 01:00 on the 16th in Malaysia
        QVERIFY(run(u"Kuala Lumpur"_s, u"Malaysia"_s));
        // At UTC+8 the day asked for starts at 16:00 UTC on the 15th. Using the UTC date would ask
        // for the 15th, which is already over in Malaysia.
        QCOMPARE(m_sources->malaysianDays,
                 QList<QDateTime>{QDateTime(QDate(2025, 3, 16), QTime(0, 0), QTimeZone("Asia/Kuala_Lumpur"))});
    }

    // Both spellings are in the table, so a second lookup would succeed; the unchanged count is
    // what shows that the remembered place was used.
    void casesShareAPlaceButSpacesDoNot()
    {
        m_geocoder->places.insert(u"Penang|Malaysia"_s, kualaLumpur);
        m_geocoder->places.insert(u"penang|malaysia"_s, kualaLumpur);
        QVERIFY(run(u"Penang"_s, u"Malaysia"_s));
        QVERIFY(run(u"penang"_s, u"malaysia"_s));
        QCOMPARE(m_geocoder->forwardCalls, 1);
        QCOMPARE(m_sources->fetches(), 1);

        m_geocoder->places.insert(u"Shah Alam|Malaysia"_s, kualaLumpur);
        m_geocoder->places.insert(u" Shah Alam|Malaysia"_s, kualaLumpur);
        QVERIFY(run(u"Shah Alam"_s, u"Malaysia"_s));
        QVERIFY(run(u" Shah Alam"_s, u"Malaysia"_s));
        QVERIFY(run(u"Shah Alam"_s, u"Malaysia"_s));
        // Three more calls after Penang's one. The leading space makes a different place, and
        // going back to the first spelling asks again because the newer place has replaced it.
        QCOMPARE(m_geocoder->forwardCalls, 4);
    }

    void fallsBackToTheMalaysianList_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<std::optional<QByteArray>>("list");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("listCalls");

        // The coordinates are strings in the list, and the test expects them back as the numbers
        // 3.0733 and 101.5185.
        const QByteArray list = R"([{"location":"Shah Alam","latitude":"3.0733","longitude":"101.5185"}])";
        QTest::newRow("Malaysia, city listed") << u"Malaysia"_s << std::optional(list) << true << 1;
        // The typed country is trimmed and compared without case before the fallback is
        // considered.
        QTest::newRow("MY, city listed") << u" my "_s << std::optional(list) << true << 1;
        QTest::newRow("Malaysia, list not fetched") << u"Malaysia"_s << std::optional<QByteArray>() << false << 1;
        QTest::newRow("Malaysia, city not listed")
            << u"Malaysia"_s << std::optional<QByteArray>(QByteArray("[]")) << false << 1;
        QTest::newRow("France: no fallback") << u"France"_s << std::optional(list) << false << 0;
    }

    void fallsBackToTheMalaysianList()
    {
        QFETCH(QString, country);
        QFETCH(std::optional<QByteArray>, list);
        QFETCH(bool, found);
        QFETCH(int, listCalls);
        m_sources->locations = list;
        // The geocoder's table is empty here, so each lookup fails and the typed country alone
        // decides whether the list is tried.
        const std::optional<PrayerSchedule> schedule = run(u"Shah Alam"_s, country);
        QCOMPARE(schedule.has_value(), found);
        QCOMPARE(m_sources->locationCalls, listCalls);
        QCOMPARE(m_geocoder->forwardCalls, 1);
        if (found) {
            QCOMPARE(m_sources->malaysianCalls, 1);
            QCOMPARE(m_sources->malaysianCoordinates.first(), (std::pair{3.0733, 101.5185}));
            // The zone is Malaysia's: the day asked starts at midnight there.
            QCOMPARE(m_sources->malaysianDays.first(),
                     QDateTime(QDate(2025, 3, 15), QTime(0, 0), QTimeZone("Asia/Kuala_Lumpur")));
        } else {
            QCOMPARE(m_sources->fetches(), 0);
        }
    }

    void remembersTheDayUntilThePlacesMidnight()
    {
        m_geocoder->places.insert(u"Kuala Lumpur|Malaysia"_s, kualaLumpur);
        // A full day of validity, so that the second fetch below can come from the change of date
        // and not from expiry.
        m_sources->validFor = 86400;
        m_now = QDateTime(QDate(2025, 3, 15), QTime(15, 59), QTimeZone::utc()); // 23:59 in Malaysia
        QVERIFY(run(u"Kuala Lumpur"_s, u"Malaysia"_s));
        QVERIFY(run(u"Kuala Lumpur"_s, u"Malaysia"_s));
        QCOMPARE(m_sources->fetches(), 1);
        m_now = QDateTime(QDate(2025, 3, 15), QTime(16, 1), QTimeZone::utc()); // 00:01 on the 16th there
        QVERIFY(run(u"Kuala Lumpur"_s, u"Malaysia"_s));
        QCOMPARE(m_sources->fetches(), 2);
        // Midnight ends the schedule's use but not the place's: the new day is fetched without
        // geocoding again.
        QCOMPARE(m_geocoder->forwardCalls, 1);
    }

    // The options belong to what identifies a schedule but not a place. The first run uses the
    // default method, the second fetches for France, the third reuses that: two fetches, one
    // lookup.
    void anotherMethodFetchesWithoutGeocoding()
    {
        m_geocoder->places.insert(u"Paris|France"_s, paris);
        QVERIFY(run(u"Paris"_s, u"France"_s));
        QVERIFY(run(u"Paris"_s, u"France"_s, PrayerCalculationOptions{.method = Method::france}));
        QVERIFY(run(u"Paris"_s, u"France"_s, PrayerCalculationOptions{.method = Method::france}));
        QCOMPARE(m_geocoder->forwardCalls, 1);
        QCOMPARE(m_sources->internationalCalls, 2);
        QCOMPARE(m_sources->internationalOptions.last().method, Method::france);
    }

    void aScheduleNoLongerValidIsNeitherGivenNorKept()
    {
        m_geocoder->places.insert(u"Paris|France"_s, paris);
        // Expiry at exactly the current time already counts as expired; the next case lies a
        // minute in the past.
        m_sources->validFor = 0;
        QVERIFY(!run(u"Paris"_s, u"France"_s));
        m_sources->validFor = -60;
        QVERIFY(!run(u"Paris"_s, u"France"_s));
        m_sources->validFor = 60;
        QVERIFY(run(u"Paris"_s, u"France"_s));
        // One fetch per run: the refused schedules were not kept, so they could not stand in the
        // way of the valid one.
        QCOMPARE(m_sources->fetches(), 3);
    }

    void resolvesCoordinatesOnce()
    {
        m_geocoder->places.insert(u"reverse"_s, singaporeCity);
        QVERIFY(QCoro::waitFor(m_service->schedule(1.29, 103.85, {})));
        QVERIFY(QCoro::waitFor(m_service->schedule(1.29, 103.85, {})));
        QCOMPARE(m_geocoder->reverseCalls, 1);
        QCOMPARE(m_sources->singaporeCalls, 1);

        m_geocoder->places.insert(u"reverse"_s, PrayerPlace{0, 0, u"Mars/Olympus"_s, u"XX"_s});
        // 1.3 instead of 1.29 is a new point and is looked up again. Its place has a zone that
        // does not exist, so no local day can be worked out and nothing is returned.
        QVERIFY(!QCoro::waitFor(m_service->schedule(1.3, 103.85, {})));
        QCOMPARE(m_geocoder->reverseCalls, 2);
    }

    void aSilentGeocoderGivesNothingAfterTwelveSeconds()
    {
        m_geocoder->silent = true;
        QCoro::Task<std::optional<PrayerSchedule>> task = m_service->schedule(u"Paris"_s, u"France"_s);
        // Lets the request reach its waiting point before time moves; the manual clock advances
        // only when told to.
        AsyncTestSupport::settle();
        // 11.9 seconds must leave the request pending, and the further 0.1 brings it to exactly
        // 12.
        m_clock->advance(11.9);
        AsyncTestSupport::settle();
        QVERIFY(!task.isReady());
        m_clock->advance(0.1);
        AsyncTestSupport::settle();
        QVERIFY(task.isReady());
        QVERIFY(!QCoro::waitFor(task));
        // A lookup that times out ends the request; neither a source nor the location list is
        // tried afterwards.
        QCOMPARE(m_sources->fetches() + m_sources->locationCalls, 0);
    }

    void destroyedWhileASourceIsAsked()
    {
        m_geocoder->places.insert(u"Paris|France"_s, paris);
        m_sources->hang = true;
        QCoro::Task<std::optional<PrayerSchedule>> task = m_service->schedule(u"Paris"_s, u"France"_s);
        AsyncTestSupport::settle();
        // Confirms that the request has got past geocoding and is held in the source, so the
        // destruction below hits that stage.
        QCOMPARE(m_sources->internationalCalls, 1);
        QVERIFY(!task.isReady());
        // This destroys the fakes as well, so m_geocoder and m_sources must not be used from here
        // on. The hanging source ends only by cancellation, so the task becoming ready shows that
        // the destructor cancelled it.
        m_service.reset();
        AsyncTestSupport::settle();
        QVERIFY(task.isReady());
        QVERIFY(!QCoro::waitFor(task));
    }

    void destroyedWhileTheServerHoldsARequest()
    {
        PrayerLoopback loopback;
        QVERIFY(loopback.start());
        loopback.server.setHandler([](const LoopbackRequest &) {
            return LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang};
        });
        auto geocoder = std::make_unique<FakeGeocoder>();
        geocoder->places.insert(u"Paris|France"_s, paris);
        const QUrl address = loopback.server.url();
        // All three endpoints point to the one server, so whichever source is chosen meets the
        // same hanging answer.
        PrayerService::Parts parts{.geocoder = std::move(geocoder),
                                   .sources = std::make_unique<WebPrayerSources>(
                                       PrayerEndpoints{.malaysian = address, .international = address, .singapore = address}),
                                   .clock = m_clock.get()};
        auto service = std::make_unique<PrayerService>(std::move(parts));
        QCoro::Task<std::optional<PrayerSchedule>> task = service->schedule(u"Paris"_s, u"France"_s);
        // Real sockets need the event loop, so the test polls until two requests have arrived.
        // Destroying the service earlier could miss the state under test, a request held by the
        // server.
        QTRY_COMPARE(loopback.server.requests().size(), 2);
        service.reset();
        QTRY_VERIFY(task.isReady());
        QVERIFY(!QCoro::waitFor(task));
    }

private:
    // Spins the event loop until the task ends. Not for a silent geocoder or a hanging source: the
    // manual clock stands still during the wait, so it would never return.
    std::optional<PrayerSchedule> run(const QString &city, const QString &country, PrayerCalculationOptions options = {})
    {
        return QCoro::waitFor(m_service->schedule(city, country, options));
    }

    QDateTime m_now;
    // Declared before m_service, so it is destroyed after it; the service keeps a plain pointer to
    // this clock.
    std::unique_ptr<ManualClock> m_clock;
    // Owned by the service, as is m_sources; both dangle once m_service is reset.
    FakeGeocoder *m_geocoder = nullptr;
    FakeSources *m_sources = nullptr;
    std::unique_ptr<PrayerService> m_service;
};

} // namespace PrayerServiceTest

// The application object provides the event loop that the waits and the loopback server depend on.
QTEST_GUILESS_MAIN(PrayerServiceTest::tst_PrayerService)
#include "tst_PrayerService.moc"
