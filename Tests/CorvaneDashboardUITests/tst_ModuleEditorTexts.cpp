/*
 * Checks the stateless helpers that give the focus and reminder sections their words and the date
 * picker its arithmetic. Most tests pair a data function with a check, and inputs such as the
 * current time are passed in, so results don't depend on the day of the run. Months count from
 * zero throughout, so 2 is March and 12 is out of range. Where a helper reads the default locale,
 * the test sets it, takes the result, puts the old one back and compares afterwards.
 */
#include "CorvaneDashboardUI/Editors/ModuleEditorTexts.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ModuleEditorTextsTest {

// The texts and choices of the focus and reminder sections.
class tst_ModuleEditorTexts : public QObject
{
    Q_OBJECT

private slots:
    // The preset column is a zero-based index into 15, 25, 45, 60 minutes, with -1 for a length
    // not among them. 1500 seconds are 25 minutes, so index 1.
    void focusLength_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("label");
        QTest::newRow("25 minutes is the second preset") << 1500.0 << 1 << u"25 minutes"_s;
        QTest::newRow("30 minutes is no preset") << 1800.0 << -1 << u"30 minutes"_s;
        // 1530 seconds are 25.5 minutes. The label drops the half minute and reads 25, yet the
        // preset must match exactly, so no choice is marked.
        QTest::newRow("1530 seconds shows 25, no preset") << 1530.0 << -1 << u"25 minutes"_s;
        QTest::newRow("an hour") << 3600.0 << 3 << u"60 minutes"_s;
        QTest::newRow("one minute") << 60.0 << -1 << u"1 minutes"_s;
    }

    void focusLength()
    {
        QFETCH(double, seconds);
        QFETCH(int, preset);
        QFETCH(QString, label);
        QCOMPARE(ModuleEditorTexts::focusPresetIndex(seconds), preset);
        QCOMPARE(ModuleEditorTexts::focusMinutesLabel(seconds), label);
        // The order is checked along with the values, because the indexes above count on it.
        QCOMPARE(ModuleEditorTexts::focusPresets(), (QList<double>{15, 25, 45, 60}));
    }

    void nextPrayer_data()
    {
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<bool>("use24Hour");
        QTest::addColumn<QString>("text");
        QTest::newRow("no schedule: no row") << false << false << QString();
        QTest::newRow("24-hour clock") << true << true << u"Asr · 15:30"_s;
        // The hour text comes from displayValue(false), so this row fixes the name and the
        // separator and leaves the 12-hour format to PrayerTime.
        QTest::newRow("12-hour clock") << true << false << u"Asr · "_s + PrayerTime{u"Asr"_s, u"15:30"_s, {}}.displayValue(false);
    }

    void nextPrayer()
    {
        QFETCH(bool, schedule);
        QFETCH(bool, use24Hour);
        QFETCH(QString, text);
        PrayerState prayer;
        // Without a schedule the state stays as constructed, and the expected text is empty.
        if (schedule) {
            PrayerSchedule day;
            day.date = u"15-12-2026"_s;
            // The last member of each time is left empty, so the day's date and the clock text are
            // what place a prayer in time. The date is written day first, 15-12-2026.
            day.times = {{u"Dhuhr"_s, u"12:10"_s, {}}, {u"Asr"_s, u"15:30"_s, {}}, {u"Maghrib"_s, u"18:05"_s, {}}};
            prayer.setPrayer(day);
        }
        // One o'clock lies between Dhuhr at 12:10 and Asr at 15:30, so the first prayer still
        // ahead is Asr.
        const QDateTime now(QDate(2026, 12, 15), QTime(13, 0), Qt::UTC);
        QCOMPARE(ModuleEditorTexts::nextPrayer(&prayer, use24Hour, now), text);
        // Without the prayer feature's state there is no row.
        QCOMPARE(ModuleEditorTexts::nextPrayer(nullptr, use24Hour, now), QString());
    }

    void armedFor()
    {
        // The date part is a fixed text, while the time part follows the short format of the
        // default locale, so the expected time is built the same way.
        QCOMPARE(ModuleEditorTexts::armedFor(QDateTime(QDate(2030, 1, 2), QTime(9, 30), Qt::UTC)),
                 u"Jan 2, 2030, "_s + QLocale().toString(QTime(9, 30), QLocale::ShortFormat));
    }

    // The value is the number of blank cells before the 1st in a calendar grid, from 0 to 6, and
    // depends on the locale's first day of the week.
    void leadingDays_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        // March 2030 begins on a Friday, June 2030 on a Saturday, September 2030 on a Sunday.
        QTest::newRow("weeks from Sunday, a Friday 1st") << QLocale(QLocale::English, QLocale::UnitedStates) << 2030 << 2 << 5;
        // Monday to Thursday come before the Friday, one fewer than in a week that starts on
        // Sunday.
        QTest::newRow("weeks from Monday, a Friday 1st") << QLocale(QLocale::German, QLocale::Germany) << 2030 << 2 << 4;
        QTest::newRow("weeks from Sunday, a Sunday 1st") << QLocale(QLocale::English, QLocale::UnitedStates) << 2030 << 8 << 0;
        // The 1st falls on the last day of a German week, so six cells stay blank, the largest
        // value there is.
        QTest::newRow("weeks from Monday, a Sunday 1st") << QLocale(QLocale::German, QLocale::Germany) << 2030 << 8 << 6;
        // Valid months run from 0 to 11; beyond them the answer is 0, not an error.
        QTest::newRow("no such month") << QLocale(QLocale::English, QLocale::UnitedStates) << 2030 << 12 << 0;
    }

    void leadingDays()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        // A default-constructed QLocale is a copy of the current default, kept here so it can be
        // restored.
        const QLocale before;
        QLocale::setDefault(locale);
        const int leading = ModuleEditorTexts::leadingDays(year, month);
        // Restored before the comparison, because a failing QCOMPARE leaves the function at once
        // and would let this row's locale leak into later ones.
        QLocale::setDefault(before);
        QCOMPARE(leading, days);
    }

    void monthGridStart_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("first");
        // March 2030 begins on a Friday; September 2030 on a Sunday, which starts a US week, so
        // the whole week before is shown.
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // Five days back from 1 March, with 28 days in February, is Sunday 24 February.
        QTest::newRow("weeks from Sunday, a Friday 1st") << us << 2030 << 2 << QDate(2030, 2, 24);
        QTest::newRow("weeks from Monday, a Friday 1st") << german << 2030 << 2 << QDate(2030, 2, 25);
        // Here the grid differs from leadingDays, which gives 0 for this month: the start goes
        // back seven days from 1 September to 25 August.
        QTest::newRow("weeks from Sunday, a Sunday 1st") << us << 2030 << 8 << QDate(2030, 8, 25);
        QTest::newRow("weeks from Monday, a Sunday 1st") << german << 2030 << 8 << QDate(2030, 8, 26);
        // 1 January 2031 is a Wednesday, so the Monday of its week is 30 December of the year
        // before.
        QTest::newRow("January, from December") << german << 2031 << 0 << QDate(2030, 12, 30);
        // An invalid date in this column stands for an invalid result; the check turns it into an
        // empty QDateTime.
        QTest::newRow("no such month") << us << 2030 << 12 << QDate();
    }

    void monthGridStart()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QDate, first);
        const QLocale before;
        QLocale::setDefault(locale);
        const QDateTime start = ModuleEditorTexts::monthGridStart(year, month);
        QLocale::setDefault(before);
        // The grid starts at local noon and not at midnight. A noon time stays on its date even if
        // an hour is added or taken away.
        QCOMPARE(start, first.isValid() ? QDateTime(first, QTime(12, 0)) : QDateTime());
    }

    void movedDay_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("months");
        QTest::addColumn<QDate>("to");
        QTest::newRow("a day on") << QDate(2030, 3, 14) << 1 << 0 << QDate(2030, 3, 15);
        QTest::newRow("a week back into the month before") << QDate(2030, 3, 3) << -7 << 0 << QDate(2030, 2, 24);
        // A month step keeps the day number where it can and otherwise takes the last day of the
        // target month, so the 31st becomes 30 April and does not run over into 1 May.
        QTest::newRow("a month on, the 31st cut to the 30th") << QDate(2030, 3, 31) << 0 << 1 << QDate(2030, 4, 30);
        QTest::newRow("a month back over the year") << QDate(2030, 1, 15) << 0 << -1 << QDate(2029, 12, 15);
        QTest::newRow("the 31st into February") << QDate(2030, 1, 31) << 0 << 1 << QDate(2030, 2, 28);
        QTest::newRow("over the end of the year") << QDate(2030, 12, 31) << 1 << 0 << QDate(2031, 1, 1);
    }

    void movedDay()
    {
        QFETCH(QDate, from);
        QFETCH(int, days);
        QFETCH(int, months);
        QFETCH(QDate, to);
        // The start is half past eleven at night and the result is expected at noon, which shows
        // that the time of day is dropped and can't push the move into the next day.
        const QDateTime moved = ModuleEditorTexts::movedDay(QDateTime(from, QTime(23, 30)), days, months);
        QCOMPARE(moved, QDateTime(to, QTime(12, 0)));
        // With no day chosen there is nothing to move, whatever the step: an invalid input stays
        // invalid.
        QCOMPARE(ModuleEditorTexts::movedDay(QDateTime(), days, months), QDateTime());
    }

    void pickerTexts()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString title = ModuleEditorTexts::monthTitle(2030, 2);
        const QString longDay = ModuleEditorTexts::longDay(2030, 2, 14);
        // Month 1 is February, which has 28 days in 2030, so day 29 runs over into the next month
        // and is named as 1 March. Grid cells past the month's end can thus be named by their day
        // number.
        const QString overflow = ModuleEditorTexts::longDay(2030, 1, 29);
        const QString shortDay = ModuleEditorTexts::shortDay(QDateTime(QDate(2030, 3, 14), QTime(9, 0)));
        // The old default goes back before the first comparison, as a failed one would skip the
        // rest of the function.
        QLocale::setDefault(before);
        QCOMPARE(title, u"March 2030"_s);
        QCOMPARE(longDay, u"Thursday, March 14, 2030"_s);
        QCOMPARE(overflow, u"Friday, March 1, 2030"_s);
        QCOMPARE(shortDay, u"3/14/30"_s);
    }

    void drafts()
    {
        // Newlines and tabs count as blank as well as spaces; a single letter among spaces is
        // enough to make a draft.
        QVERIFY(ModuleEditorTexts::isBlank(u" \n\t "_s));
        QVERIFY(!ModuleEditorTexts::isBlank(u" a "_s));
        QCOMPARE(ModuleEditorTexts::countOf(3, 4), u"3 of 4"_s);
    }
};

} // namespace ModuleEditorTextsTest

QTEST_MAIN(ModuleEditorTextsTest::tst_ModuleEditorTexts)
#include "tst_ModuleEditorTexts.moc"
