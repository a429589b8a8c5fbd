/*
 * Tests the focus timer, the reminder and the reading shelf of a model on a clock moved by hand.
 * Time passes only through ClockFixture::advanceTo(), so ends and firings can be compared with
 * exact times. Setup goes through the features or straight into their state objects, and the
 * outcome is read from the state, the settings and the fake factory's count of beeps. State and
 * settings are checked separately because they may differ on purpose: a refused reminder keeps its
 * title in memory but writes none.
 */
#include "CorvaneFeatures/Books/BooksFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/Focus/FocusFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Reminder/ReminderFeature.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FocusReminderBooksTest {

namespace {

/// The fake clock starts at 09:30:00 UTC; the tests run in UTC.
QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(FakeAppModelFactory::origin().date(), QTime(hour, minute, second), Qt::UTC);
}

/// A started model on the fake clock.
struct ClockFixture {
    // Must be declared before `model`, whose initializer reads it.
    ModelUnderTest test;
    AbstractAppModel &model = *test.model;

    ClockFixture() { test.settleAndForget(); }

    void advanceTo(const QDateTime &date)
    {
        // The clock takes a step in seconds, so the distance to the target is converted from
        // milliseconds: from 09:30 to 09:35 is 300000 ms, a step of 300. Targets are expected to
        // lie ahead of now().
        test.factory->manualClock.advance(static_cast<double>(model.now().msecsTo(date)) / 1000);
        // Lets work started by the step finish, so that callers can check results at once.
        AsyncTestSupport::settle();
    }
    [[nodiscard]] SettingsStore &store() const { return model.defaults(); }
};

/// Today's schedule with one prayer at `date`.
PrayerSchedule prayerAt(const QDateTime &date)
{
    // The text and the moment come from the same date and so agree: 09:40 gives "09:40" and a
    // schedule for that day.
    PrayerTime time;
    time.name = u"Dhuhr"_s;
    time.value = date.toString(u"HH:mm"_s);
    time.scheduledAt = date;
    PrayerSchedule schedule;
    schedule.date = date.toString(u"dd-MM-yyyy"_s);
    schedule.times = {time};
    return schedule;
}

ReadingBook book(const QString &id, qint64 pages, const QDateTime &updated)
{
    ReadingBook entry;
    entry.bookID = id;
    entry.title = id.toUpper();
    entry.author = u"Someone"_s;
    entry.totalPages = pages;
    // Starts at 1, so that a page clamped to 0 and a page left untouched can be told apart. The
    // cover is left unset, which the check of the stored JSON relies on.
    entry.currentPage = 1;
    entry.updatedAt = updated;
    return entry;
}

} // namespace

class tst_FocusReminderBooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focusEndsAtTheSchedulesNextPrayer_data();
    void focusEndsAtTheSchedulesNextPrayer();

    void armingInMinutesTakesAtLeastOne_data();
    void armingInMinutesTakesAtLeastOne();
    void pastTimeArmsNothingAndWritesNothing();
    void rearmingFiresOnlyTheLaterTimeOnce();
    void cancellingRemovesOnlyTheArmedDate();

    void activeBookFallsBackToTheLatestChanged();
    void pageIsClampedToTheBook_data();
    void pageIsClampedToTheBook();
    void unknownBooksChangeNothing();
};

void tst_FocusReminderBooks::focusEndsAtTheSchedulesNextPrayer_data()
{
    QTest::addColumn<QDateTime>("prayer");
    QTest::addColumn<QDateTime>("end");

    // The end is the earlier of the prayer and the timer's own length. From 09:30 the timer runs
    // 25 minutes to 09:55, so 09:40 cuts it short and 10:30 does not.
    QTest::newRow("prayer first") << at(9, 40) << at(9, 40);
    QTest::newRow("prayer later") << at(10, 30) << at(9, 55);
}

// The focus timer the model makes asks the prayer feature's schedule for the next prayer.
void tst_FocusReminderBooks::focusEndsAtTheSchedulesNextPrayer()
{
    QFETCH(QDateTime, prayer);
    QFETCH(QDateTime, end);
    ClockFixture fixture;
    FocusFeature &focus = *fixture.model.focusTimer();
    // The setting and the schedule are in place before the toggle, as the end is compared right
    // after it.
    focus.setFocusEndsAtPrayer(true);
    fixture.model.prayer()->state()->setPrayer(prayerAt(prayer));

    focus.toggleFocus();

    QCOMPARE(focus.state()->focusEnd(), end);
    // Both ways to reach the timer must give the same object, or they would show different states.
    QCOMPARE(fixture.model.features()->focusTimer(), &focus);
    // Reaching the end exactly is enough to finish; the clock need not pass it.
    fixture.advanceTo(end);
    QCOMPARE(focus.state()->focusEnd(), std::nullopt);
}

void tst_FocusReminderBooks::armingInMinutesTakesAtLeastOne_data()
{
    QTest::addColumn<double>("minutes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("storedTitle");

    // Minutes below the minimum become 1: both 0 and -4 give 09:31. Fractions are not rounded, so
    // 2.5 is 150 seconds and gives 09:32:30.
    QTest::newRow("zero is one") << 0.0 << u"Tea"_s << at(9, 31) << u"Tea"_s;
    QTest::newRow("negative is one") << -4.0 << u"Tea"_s << at(9, 31) << u"Tea"_s;
    // Titles lose the white space at both ends, and one with nothing left becomes "Reminder".
    QTest::newRow("five") << 5.0 << u" Call\n"_s << at(9, 35) << u"Call"_s;
    QTest::newRow("fractions count") << 2.5 << u"Tea"_s << at(9, 32, 30) << u"Tea"_s;
    QTest::newRow("blank title") << 5.0 << u"  "_s << at(9, 35) << u"Reminder"_s;
}

void tst_FocusReminderBooks::armingInMinutesTakesAtLeastOne()
{
    QFETCH(double, minutes);
    QFETCH(QString, title);
    QFETCH(QDateTime, date);
    QFETCH(QString, storedTitle);
    ClockFixture fixture;
    // An old message is put up first, to show that a successful arming takes it down.
    fixture.model.dashboardNavigation()->showWorkspaceMessage(u"earlier"_s);
    fixture.model.reminder()->setReminderTitle(title);

    fixture.model.reminder()->armReminder(minutes);

    QCOMPARE(fixture.model.reminder()->state()->reminderDate(), date);
    // Two keys with the same value but different lives: "reminderDate" is the armed moment and
    // goes when cancelled, while "reminderTime" is the chosen time and stays.
    QCOMPARE(fixture.store().dateValue(u"reminderDate"_s), date);
    QCOMPARE(fixture.store().dateValue(u"reminderTime"_s), date);
    QCOMPARE(fixture.store().string(u"reminderTitle"_s), storedTitle);
    QCOMPARE(fixture.model.dashboardNavigation()->state()->workspaceMessage(), std::nullopt);
}

void tst_FocusReminderBooks::pastTimeArmsNothingAndWritesNothing()
{
    ClockFixture fixture;
    fixture.model.reminder()->setReminderTitle(u" Tea "_s);
    // Equal to the clock's present time, which already counts as not in the future.
    fixture.model.reminder()->setReminderTime(at(9, 30));

    // Without an argument the time set by setReminderTime() is used.
    fixture.model.reminder()->armReminder();

    QCOMPARE(fixture.model.dashboardNavigation()->state()->workspaceMessage(), u"Choose a future reminder time."_s);
    QCOMPARE(fixture.model.reminder()->state()->reminderDate(), std::nullopt);
    // The title is trimmed in memory even though the arming is refused.
    QCOMPARE(fixture.model.reminder()->state()->reminderTitle(), u"Tea"_s);
    // The key is also the failure message, so a failing pass tells which one was written.
    for (const char *key : {"reminderTitle", "reminderTime", "reminderDate"})
        QVERIFY2(!fixture.store().contains(QString::fromLatin1(key)), key);
    fixture.advanceTo(at(9, 35));
    QCOMPARE(fixture.test.factory->beeps, 0);
}

void tst_FocusReminderBooks::rearmingFiresOnlyTheLaterTimeOnce()
{
    ClockFixture fixture;
    // The first call aims at 09:35, the second replaces it with 09:40. At 09:36 the first would
    // already have sounded if its timer had been left running.
    fixture.model.reminder()->armReminder(5);
    fixture.model.reminder()->armReminder(10);
    fixture.advanceTo(at(9, 36));
    QCOMPARE(fixture.test.factory->beeps, 0);
    QCOMPARE(fixture.model.reminder()->state()->reminderDate(), at(9, 40));
    fixture.advanceTo(at(9, 40));
    QCOMPARE(fixture.test.factory->beeps, 1);
    QCOMPARE(fixture.model.reminder()->state()->reminderDate(), std::nullopt);
    // After firing at 09:40 the suggested time moves on five minutes. It is a suggestion and arms
    // nothing, so going past it to 09:50 adds no beep.
    QCOMPARE(fixture.model.reminder()->state()->reminderTime(), at(9, 45));
    fixture.advanceTo(at(9, 50));
    QCOMPARE(fixture.test.factory->beeps, 1);
}

void tst_FocusReminderBooks::cancellingRemovesOnlyTheArmedDate()
{
    ClockFixture fixture;
    fixture.model.reminder()->setReminderTitle(u"Tea"_s);
    fixture.model.reminder()->armReminder(5);

    fixture.model.reminder()->cancelReminder();

    QCOMPARE(fixture.model.reminder()->state()->reminderDate(), std::nullopt);
    QVERIFY(!fixture.store().contains(u"reminderDate"_s));
    QCOMPARE(fixture.store().string(u"reminderTitle"_s), u"Tea"_s);
    QCOMPARE(fixture.store().dateValue(u"reminderTime"_s), at(9, 35));
    QCOMPARE(fixture.model.reminder()->state()->reminderTime(), at(9, 35));
    // Past the cancelled 09:35, so a timer left running would have sounded by now.
    fixture.advanceTo(at(9, 40));
    QCOMPARE(fixture.test.factory->beeps, 0);
}

void tst_FocusReminderBooks::activeBookFallsBackToTheLatestChanged()
{
    ClockFixture fixture;
    // An empty shelf gives an empty optional, so callers must test it before using the book.
    QCOMPARE(fixture.model.books()->activeBook(), std::nullopt);
    // Equal dates and no choice: the first on the shelf.
    fixture.model.books()->state()->setReadingBooks({book(u"a"_s, 100, at(9, 0)), book(u"b"_s, 100, at(9, 0))});
    QCOMPARE(fixture.model.books()->activeBook()->bookID, u"a"_s);
    // Setting a page stamps the book, so it is shown.
    fixture.model.books()->setBookPage(u"b"_s, 1);
    QCOMPARE(fixture.model.books()->activeBook()->bookID, u"b"_s);
    // a was last changed at 09:00 and b at 09:30, so an explicit choice outranks the newer date.
    fixture.model.books()->setActiveBook(u"a"_s);
    QCOMPARE(fixture.model.books()->activeBook()->bookID, u"a"_s);
    QCOMPARE(fixture.store().string(u"activeBookID"_s), u"a"_s);
    // The chosen book removed: the latest changed one shows, the stored choice stays.
    fixture.model.books()->state()->setReadingBooks({fixture.model.books()->state()->readingBooks().at(1)});
    // Finding b also shows that setBookPage() left the shelf's order alone, since at(1) picked it.
    QCOMPARE(fixture.model.books()->activeBook()->bookID, u"b"_s);
    QCOMPARE(fixture.model.books()->state()->activeBookID(), u"a"_s);
}

void tst_FocusReminderBooks::pageIsClampedToTheBook_data()
{
    QTest::addColumn<qint64>("pages");
    QTest::addColumn<qint64>("page");
    QTest::addColumn<qint64>("stored");

    // The casts are needed: a plain 320 is an int, and QtTest stops on a value whose type differs
    // from the column's.
    QTest::newRow("past the end") << qint64(320) << qint64(500) << qint64(320);
    QTest::newRow("negative") << qint64(320) << qint64(-3) << qint64(0);
    QTest::newRow("within") << qint64(320) << qint64(12) << qint64(12);
    // A page count of zero or less means the length is unknown, so there is no upper bound and 500
    // stays. The lower bound of 0 still holds: with -1 pages, -7 becomes 0 and not -1.
    QTest::newRow("no page count") << qint64(0) << qint64(500) << qint64(500);
    QTest::newRow("negative page count") << qint64(-1) << qint64(-7) << qint64(0);
}

void tst_FocusReminderBooks::pageIsClampedToTheBook()
{
    QFETCH(qint64, pages);
    QFETCH(qint64, page);
    QFETCH(qint64, stored);
    ClockFixture fixture;
    fixture.model.books()->state()->setReadingBooks({book(u"x"_s, pages, at(8, 0))});
    // Moves the clock off its start, so that the stamp of 09:31 differs from both the book's old
    // 08:00 and the starting time.
    fixture.advanceTo(at(9, 31));

    fixture.model.books()->setBookPage(u"x"_s, page);

    QCOMPARE(fixture.model.books()->state()->readingBooks().at(0).currentPage, stored);
    QCOMPARE(fixture.model.books()->state()->readingBooks().at(0).updatedAt, at(9, 31));
    // The stored shelf: the codec's JSON, dates in seconds since 2001, no cover left out.
    const QJsonArray shelf = QJsonDocument::fromJson(*fixture.store().data(u"readingBooks"_s)).array();
    QCOMPARE(shelf.size(), 1);
    const QJsonObject entry = shelf.at(0).toObject();
    QCOMPARE(entry.value(u"currentPage"_s).toInteger(), stored);
    // 9190 whole days of 86400 seconds make 794016000, and 09:31 adds 34260. The number depends on
    // the day of origin() and must change with it.
    QCOMPARE(entry.value(u"updatedAt"_s).toDouble(), 794050260.0);
    // An unset cover has no key at all, rather than a null value.
    QVERIFY(!entry.contains(u"coverURL"_s));
}

void tst_FocusReminderBooks::unknownBooksChangeNothing()
{
    ClockFixture fixture;
    // Going through the state object writes nothing to the settings. Only so can the missing
    // "readingBooks" key below show that the refused page change did not save the shelf.
    fixture.model.books()->state()->setReadingBooks({book(u"x"_s, 10, at(8, 0))});
    fixture.model.books()->setActiveBook(u"missing"_s);
    fixture.model.books()->setBookPage(u"missing"_s, 3);
    QCOMPARE(fixture.model.books()->state()->activeBookID(), std::nullopt);
    QVERIFY(!fixture.store().contains(u"activeBookID"_s));
    QVERIFY(!fixture.store().contains(u"readingBooks"_s));
    QCOMPARE(fixture.model.books()->state()->readingBooks().at(0).currentPage, 1);
}

} // namespace FocusReminderBooksTest

QTEST_MAIN(FocusReminderBooksTest::tst_FocusReminderBooks)
#include "tst_FocusReminderBooks.moc"
