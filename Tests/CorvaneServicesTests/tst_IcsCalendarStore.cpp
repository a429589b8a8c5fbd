#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Calendar/ICalendar.h"
#include "CorvaneServices/Calendar/IcsCalendarStore.h"

#include "LoopbackHttpServer.h"
#include "TestEnvironment.h"

#include <QCoro/QCoroTask>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(CORVANE_TEST_DATA_DIR "/calendar/") + name;
}

QUrl fixtureUrl(const QString &name)
{
    return QUrl::fromLocalFile(fixture(name));
}

QByteArray fixtureBytes(const QString &name)
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return file.readAll();
}

QDateTime utc(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone::utc());
}

QStringList describe(const QList<CalendarEvent> &events)
{
    QStringList result;
    for (const CalendarEvent &event : events)
        result.append(u"%1 %2"_s.arg(event.startDate.toUTC().toString(Qt::ISODate), event.title));
    return result;
}

} // namespace

class tst_IcsCalendarStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noSourceIsNotDetermined();
    void repeatingEventsAreExpanded();
    void expansion_data();
    void expansion();
    void serviceMayGoAwayWhileACallRuns();
    void rangeEventsCarryTheCalendarsNameAndColour();
    void nextEventAndTimelineFromFiles();
    void badSourceFailsAloneWithAMessage();
    void onlyBadSourcesMeanNoAccess();
    void changedFileIsReadAgain();
    void fileChangesAreReported();
    void addressesAreFetchedAndKept();
    void notACalendar_data();
    void notACalendar();
};

void tst_IcsCalendarStore::initTestCase()
{
    TestEnvironment::isolateUserFolders();
}

void tst_IcsCalendarStore::noSourceIsNotDetermined()
{
    auto store = std::make_shared<IcsCalendarStore>();
    CalendarService service(store);
    QCOMPARE(QCoro::waitFor(store->authorization()), CalendarAuthorization::notDetermined);
    QCOMPARE(QCoro::waitFor(store->requestFullAccess()), CalendarAccess::undetermined);
    QCOMPARE(QCoro::waitFor(service.nextEvent(true)), CalendarState{CalendarState::NotDetermined{}});
    QVERIFY(QCoro::waitFor(service.timeline(true)).isEmpty());
    QVERIFY(store->problems().isEmpty());
}

void tst_IcsCalendarStore::repeatingEventsAreExpanded()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"work.ics"_s)});
    CalendarService service(store);

    // Week of 12 January: Monday's stand-up was moved to 11:00, Wednesday's was cancelled by
    // an exception date; the cancelled sync never shows. Berlin is UTC+1 in winter.
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 12, 0), utc(1, 19, 0)))),
             (QStringList{u"2026-01-12T10:00:00Z Stand-up (moved)"_s, u"2026-01-13T00:00:00Z Offsite"_s,
                          u"2026-01-13T14:00:00Z Design review"_s}));
    // Next week the rule resumes; in June the wall time stays 09:30 in summer time (UTC+2).
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 19, 0), utc(1, 22, 0)))),
             (QStringList{u"2026-01-19T08:30:00Z Stand-up"_s, u"2026-01-21T08:30:00Z Stand-up"_s}));
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(6, 1, 0), utc(6, 2, 0)))),
             (QStringList{u"2026-06-01T07:30:00Z Stand-up"_s}));
    // The rule ends with the year.
    QVERIFY(QCoro::waitFor(service.events(QDateTime(QDate(2027, 1, 4), QTime(0, 0), QTimeZone::utc()),
                                          QDateTime(QDate(2027, 1, 8), QTime(0, 0), QTimeZone::utc())))
                .isEmpty());
}

void tst_IcsCalendarStore::expansion_data()
{
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a rule's UTC end is read in the event's zone")
        << QByteArray("SUMMARY:Late call\r\nDTSTART;TZID=Europe/Berlin:20260105T233000\r\n"
                      "DTEND;TZID=Europe/Berlin:20260105T234500\r\nRRULE:FREQ=DAILY;UNTIL=20260107T223000Z\r\n")
        << utc(1, 1, 0) << utc(1, 31, 0)
        << QStringList{u"2026-01-05T22:30:00Z Late call"_s, u"2026-01-06T22:30:00Z Late call"_s,
                       u"2026-01-07T22:30:00Z Late call"_s};
    QTest::newRow("a rule with a count")
        << QByteArray("SUMMARY:Course\r\nDTSTART:20260105T100000Z\r\nDURATION:PT1H\r\n"
                      "RRULE:FREQ=WEEKLY;COUNT=2\r\n")
        << utc(1, 1, 0) << utc(3, 1, 0)
        << QStringList{u"2026-01-05T10:00:00Z Course"_s, u"2026-01-12T10:00:00Z Course"_s};
    QTest::newRow("a daily rule from decades ago still reaches the window")
        << QByteArray("SUMMARY:Pills\r\nDTSTART:19800101T080000Z\r\nDURATION:PT5M\r\nRRULE:FREQ=DAILY\r\n")
        << utc(1, 13, 0) << utc(1, 14, 0) << QStringList{u"2026-01-13T08:00:00Z Pills"_s};
    QTest::newRow("an occurrence under way at the window's start counts")
        << QByteArray("SUMMARY:Night shift\r\nDTSTART:20260112T220000Z\r\nDTEND:20260113T060000Z\r\n"
                      "RRULE:FREQ=DAILY\r\n")
        << utc(1, 13, 0) << utc(1, 13, 12) << QStringList{u"2026-01-12T22:00:00Z Night shift"_s};
    QTest::newRow("a date-only extra date repeats at the usual time")
        << QByteArray("SUMMARY:Review\r\nDTSTART:20260105T150000Z\r\nDTEND:20260105T160000Z\r\n"
                      "RDATE;VALUE=DATE:20260108\r\n")
        << utc(1, 1, 0) << utc(1, 31, 0)
        << QStringList{u"2026-01-05T15:00:00Z Review"_s, u"2026-01-08T15:00:00Z Review"_s};
    QTest::newRow("an all-day event ending on its own day lasts that day")
        << QByteArray("SUMMARY:Holiday\r\nDTSTART;VALUE=DATE:20260113\r\nDTEND;VALUE=DATE:20260113\r\n")
        << utc(1, 13, 12) << utc(1, 13, 13) << QStringList{u"2026-01-13T00:00:00Z Holiday"_s};
    QTest::newRow("a wall time in the spring gap moves to the gap's end")
        << QByteArray("SUMMARY:Backup\r\nDTSTART;TZID=Europe/Berlin:20260329T023000\r\nDURATION:PT10M\r\n")
        << utc(3, 29, 0) << utc(3, 30, 0) << QStringList{u"2026-03-29T01:00:00Z Backup"_s};
    QTest::newRow("a cancelled event never shows")
        << QByteArray("SUMMARY:Dropped\r\nSTATUS:CANCELLED\r\nDTSTART:20260113T100000Z\r\n")
        << utc(1, 13, 0) << utc(1, 14, 0) << QStringList{};
}

void tst_IcsCalendarStore::expansion()
{
    QFETCH(QByteArray, event);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QStringList, expected);

    const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:x@corvane.test\r\n" + event
        + "END:VEVENT\r\nEND:VCALENDAR\r\n";
    QString error;
    const std::optional<ICalendarData> data = ICalendar::parse(text, &error);
    QVERIFY2(data, qPrintable(error));
    QStringList found;
    for (const CalendarStoreEvent &occurrence : ICalendar::expand(*data, u"Test"_s, from, to, QTimeZone::utc()))
        found.append(u"%1 %2"_s.arg(occurrence.startDate.toUTC().toString(Qt::ISODate), occurrence.title));
    QCOMPARE(found, expected);
}

void tst_IcsCalendarStore::serviceMayGoAwayWhileACallRuns()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"home.ics"_s)});
    const std::weak_ptr<IcsCalendarStore> watch = store;
    auto service = std::make_unique<CalendarService>(store);

    // The file is read on a worker thread, so the call is usually still running here; on a
    // busy machine the read may already be done, and the call must end well either way.
    QCoro::Task<QList<CalendarEvent>> pending = service->events(utc(1, 13, 0), utc(1, 14, 0));
    service.reset();
    store.reset();
    QCOMPARE(describe(QCoro::waitFor(std::move(pending))), QStringList{u"2026-01-13T12:00:00Z Lunch"_s});
    QVERIFY(watch.expired());
}

void tst_IcsCalendarStore::rangeEventsCarryTheCalendarsNameAndColour()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"work.ics"_s), fixtureUrl(u"home.ics"_s)});
    CalendarService service(store);

    const QList<CalendarEvent> events = QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)));
    QCOMPARE(describe(events), (QStringList{u"2026-01-13T00:00:00Z Offsite"_s, u"2026-01-13T12:00:00Z Lunch"_s,
                                           u"2026-01-13T14:00:00Z Design review"_s}));
    const CalendarEvent &offsite = events[0];
    QVERIFY(offsite.isAllDay);
    QCOMPARE(offsite.endDate, utc(1, 15, 0));
    QCOMPARE(offsite.calendar, u"Work"_s);
    QCOMPARE(offsite.colorHex, std::optional(u"#8040FF"_s));
    // A file without a name is named after itself and has no colour.
    QCOMPARE(events[1].calendar, u"home"_s);
    QCOMPARE(events[1].colorHex, std::nullopt);
    // The duration gives the end; the link field wins over the link in the description.
    QCOMPARE(events[2].endDate, utc(1, 13, 15, 30));
    QCOMPARE(events[2].url, std::optional(QUrl(u"https://calendar.example.com/review"_s)));
}

void tst_IcsCalendarStore::nextEventAndTimelineFromFiles()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"work.ics"_s), fixtureUrl(u"home.ics"_s)});
    CalendarService service(store);

    // Lunch ends exactly at 13:00 and the offsite is all-day: the review is next.
    const CalendarState next = QCoro::waitFor(service.nextEvent(false, utc(1, 13, 13)));
    QVERIFY(next.event());
    QCOMPARE(next.event()->title, u"Design review"_s);
    QCOMPARE(next.event()->colorHex, std::nullopt);

    // Monday's stand-up takes its link from the description ("…/standup, or dial in").
    const QList<CalendarEvent> monday = QCoro::waitFor(service.timeline(false, utc(1, 19, 12), CalendarContext{}));
    QCOMPARE(describe(monday), QStringList{u"2026-01-19T08:30:00Z Stand-up"_s});
    QCOMPARE(monday[0].url, std::optional(QUrl(u"https://meet.example.com/standup"_s)));
    QCOMPARE(monday[0].calendar, u"Work"_s);
}

void tst_IcsCalendarStore::badSourceFailsAloneWithAMessage()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"broken.ics"_s), fixtureUrl(u"home.ics"_s), fixtureUrl(u"missing.ics"_s),
                      QUrl(u"ftp://example.com/cal.ics"_s), QUrl(u"https://[::1/cal.ics"_s)});
    CalendarService service(store);

    QCOMPARE(QCoro::waitFor(store->authorization()), CalendarAuthorization::fullAccess);
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-13T12:00:00Z Lunch"_s});
    QCOMPARE(store->problems(), (QStringList{u"broken.ics: It is not an iCalendar file."_s,
                                            u"missing.ics: The file does not exist."_s,
                                            u"example.com: Only calendar files and http or https addresses can be read."_s,
                                            u"Calendar address: The address is not valid."_s}));
}

void tst_IcsCalendarStore::onlyBadSourcesMeanNoAccess()
{
    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({fixtureUrl(u"broken.ics"_s)});
    CalendarService service(store);
    QCOMPARE(QCoro::waitFor(store->authorization()), CalendarAuthorization::denied);
    QCOMPARE(QCoro::waitFor(service.nextEvent(true)), CalendarState{CalendarState::Denied{}});
    QVERIFY(QCoro::waitFor(service.events(utc(1, 1, 0), utc(12, 31, 0))).isEmpty());
}

void tst_IcsCalendarStore::changedFileIsReadAgain()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"cal.ics"_s);
    auto write = [&](const QByteArray &text, int minute) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // An explicit time, so the change shows even within the file system's time resolution.
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 1, 1), QTime(8, minute), QTimeZone::utc()),
                                 QFileDevice::FileModificationTime));
    };
    const QByteArray home = fixtureBytes(u"home.ics"_s);
    write(home, 0);

    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({QUrl::fromLocalFile(path)});
    CalendarService service(store);
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-13T12:00:00Z Lunch"_s});

    write(QByteArray(home).replace("SUMMARY:Lunch", "SUMMARY:Brunch"), 1);
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-13T12:00:00Z Brunch"_s});

    // Damaged in place: the reader says so instead of showing stale events.
    write("garbage", 2);
    QVERIFY(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0))).isEmpty());
    QCOMPARE(store->problems(), QStringList{u"cal.ics: It is not an iCalendar file."_s});
}

void tst_IcsCalendarStore::fileChangesAreReported()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"cal.ics"_s);
    const QByteArray home = fixtureBytes(u"home.ics"_s);
    auto save = [](const QString &target, const QByteArray &text) {
        // Replaced whole, as editors save.
        QSaveFile file(target);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    };
    QVERIFY(save(path, home));

    auto store = std::make_shared<IcsCalendarStore>();
    int notices = 0;
    store->setOnChange([&] { ++notices; });
    store->setSources({QUrl::fromLocalFile(path)});

    // Other files in the folder are none of the reader's business.
    QVERIFY(save(folder.filePath(u"notes.txt"_s), "unrelated"));
    QTest::qWait(400);
    QCOMPARE(notices, 0);

    QVERIFY(save(path, home + "\r\n"));
    QTRY_COMPARE(notices, 1);
    // The replaced file is still watched.
    QVERIFY(save(path, home + "\r\n\r\n"));
    QTRY_COMPARE(notices, 2);
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE(notices, 3);
    QVERIFY(save(path, home));
    QTRY_COMPARE(notices, 4);

    // A source taken off the list is no longer watched.
    store->setSources({});
    QVERIFY(save(path, home + "\r\n"));
    QTest::qWait(400);
    QCOMPARE(notices, 4);
}

void tst_IcsCalendarStore::addressesAreFetchedAndKept()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    LoopbackResponse calendar;
    calendar.headers = {{"Content-Type", "text/calendar"}};
    calendar.body = fixtureBytes(u"home.ics"_s);
    server.route("GET", u"/private-token/home.ics"_s, calendar);
    server.route("GET", u"/gone.ics"_s, LoopbackResponse{.status = 404});

    auto store = std::make_shared<IcsCalendarStore>();
    store->setSources({server.url(u"/private-token/home.ics"), server.url(u"/gone.ics")});
    CalendarService service(store);
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-13T12:00:00Z Lunch"_s});
    // The problem names the host only: a private address carries its secret in the path.
    QCOMPARE(store->problems(), QStringList{u"127.0.0.1: The address answered with HTTP status 404."_s});
    const qsizetype fetched = server.requests().size();
    QCOMPARE(fetched, 2);

    // Within the refresh interval the kept copy answers.
    QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)));
    QCOMPARE(server.requests().size(), fetched);

    // A failing refetch keeps the last good copy and reports the failure.
    store->setRefreshInterval(std::chrono::milliseconds(0));
    server.route("GET", u"/private-token/home.ics"_s, LoopbackResponse{.status = 500});
    QCOMPARE(describe(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0)))),
             QStringList{u"2026-01-13T12:00:00Z Lunch"_s});
    QVERIFY(store->problems().contains(u"127.0.0.1: The address answered with HTTP status 500."_s));

    // A reply that is not a calendar replaces the copy with the reader's failure.
    server.route("GET", u"/private-token/home.ics"_s, LoopbackResponse{.body = "<html>login</html>"});
    QVERIFY(QCoro::waitFor(service.events(utc(1, 13, 0), utc(1, 14, 0))).isEmpty());
    QCOMPARE(QCoro::waitFor(store->authorization()), CalendarAuthorization::denied);
}

void tst_IcsCalendarStore::notACalendar_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("html") << QByteArray("<html><body>Sign in</body></html>");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe BEGIN:VCALENDAR", 19);
    QTest::newRow("unterminated") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nDTSTART:2026");
    QTest::newRow("nonsense dates") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:99999999T999999\r\n"
                                                  "RRULE:FREQ=SOMETIMES\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    QTest::newRow("an event without a start")
        << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    QTest::newRow("a rule every second for decades stops at its cap")
        << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:19700101T000000Z\r\n"
                      "RRULE:FREQ=SECONDLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
}

void tst_IcsCalendarStore::notACalendar()
{
    QFETCH(QByteArray, text);
    QString error;
    const std::optional<ICalendarData> data = ICalendar::parse(text, &error);
    // Either refused with a reason, or read with nothing usable in it: never a crash.
    if (!data)
        QVERIFY(!error.isEmpty());
    else
        QVERIFY(ICalendar::expand(*data, u"x"_s, utc(1, 1, 0), utc(12, 31, 0)).isEmpty());
}

QTEST_GUILESS_MAIN(tst_IcsCalendarStore)
#include "tst_IcsCalendarStore.moc"
