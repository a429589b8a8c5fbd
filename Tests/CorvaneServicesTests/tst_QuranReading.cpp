/*
 * Feeds tables of small inputs to the QuranReading functions: which ayahs share a page, where a
 * step over pages leads, which verse belongs to a day, and how far along a global ayah number is.
 * Most page rows use one hand-made list with gaps, a pageless ayah and pages out of order. The
 * remaining tests fix the raw values and titles of the reciters and translations, which must
 * convert back and forth exactly.
 */
#include "CorvaneServices/Quran/QuranReading.h"

#include "CorvaneModels/Quran/QuranReciter.h"
#include "CorvaneModels/Quran/QuranTranslation.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QuranReadingTest {

namespace {

using Ayahs = QList<QuranPageAyah>;
using Numbers = QList<qint64>;

// The text is derived from the number and the global number stays empty.
QuranPageAyah ayah(qint64 number, std::optional<qint64> page)
{
    return QuranPageAyah{.number = number, .text = u"text %1"_s.arg(number), .page = page, .globalNumber = {}};
}

/// Ayahs 1-2 on page 3, 3 without a page, 4-5 on page 5, 6 on page 7 again after ayah 7 on page 9.
Ayahs gappedPages()
{
    // The pages present are 3, 5, 7 and 9. Ayah 6 is on page 9 and comes before ayah 7 on page 7,
    // so list order and page order differ.
    return {ayah(1, 3), ayah(2, 3), ayah(3, std::nullopt), ayah(4, 5), ayah(5, 5), ayah(6, 9), ayah(7, 7)};
}

// Reduces ayahs to their numbers, in order, so that a failed comparison shows something readable.
Numbers numbers(const Ayahs &ayahs)
{
    Numbers out;
    for (const QuranPageAyah &each : ayahs)
        out.append(each.number);
    return out;
}

} // namespace

/// The reader's pure arithmetic and its edition tables.
class tst_QuranReading : public QObject
{
    Q_OBJECT

private slots:
    void pageAyahs_data()
    {
        QTest::addColumn<Ayahs>("ayahs");
        QTest::addColumn<qint64>("ayah");
        QTest::addColumn<Numbers>("expected");
        QTest::newRow("empty list") << Ayahs{} << qint64(1) << Numbers{};
        QTest::newRow("unknown ayah") << gappedPages() << qint64(42) << Numbers{};
        // An ayah without a page does not even give itself, and pageless ayahs are not grouped
        // together.
        QTest::newRow("ayah without page") << gappedPages() << qint64(3) << Numbers{};
        QTest::newRow("pageless ayahs never join a page") << gappedPages() << qint64(2) << Numbers{1, 2};
        QTest::newRow("page 5") << gappedPages() << qint64(5) << Numbers{4, 5};
        // The first ayah 1 is on page 4, which gives 1 and 2. Going by the second, on page 6,
        // would give 1 alone.
        QTest::newRow("first of duplicate numbers decides")
            << Ayahs{ayah(1, 4), ayah(2, 4), ayah(1, 6)} << qint64(1) << Numbers{1, 2};
    }
    void pageAyahs()
    {
        QFETCH(Ayahs, ayahs);
        QFETCH(qint64, ayah);
        QFETCH(Numbers, expected);
        QCOMPARE(numbers(QuranReading::pageAyahs(ayahs, ayah)), expected);
    }

    // The delta counts pages that occur in the list, not page numbers, and the result is the first
    // ayah on the page reached.
    void pageStep_data()
    {
        QTest::addColumn<Ayahs>("ayahs");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("delta");
        QTest::addColumn<std::optional<qint64>>("expected");
        const std::optional<qint64> none;
        QTest::newRow("empty list") << Ayahs{} << qint64(1) << qint64(1) << none;
        // Even a delta of 0 gives none here, because there is no page to start from.
        QTest::newRow("unknown ayah") << gappedPages() << qint64(42) << qint64(0) << none;
        QTest::newRow("from an ayah without page") << gappedPages() << qint64(3) << qint64(1) << none;
        // Page 4 does not occur, so one step from page 3 reaches page 5, whose first ayah is 4.
        QTest::newRow("pages 3 and 5 in one step") << gappedPages() << qint64(2) << qint64(1) << std::optional<qint64>(4);
        QTest::newRow("back to the page's first ayah") << gappedPages() << qint64(5) << qint64(-1)
                                                       << std::optional<qint64>(1);
        // After page 5 comes page 7 with ayah 7, although ayah 6 on page 9 follows next in the
        // list.
        QTest::newRow("pages sorted, not in list order") << gappedPages() << qint64(5) << qint64(1)
                                                         << std::optional<qint64>(7);
        QTest::newRow("last page forward") << gappedPages() << qint64(6) << qint64(1) << none;
        QTest::newRow("first page back") << gappedPages() << qint64(1) << qint64(-1) << none;
        // The largest and smallest possible deltas must end as none too, without wrapping round to
        // a valid page.
        QTest::newRow("far beyond either edge") << gappedPages() << qint64(1) << std::numeric_limits<qint64>::max()
                                                << none;
        QTest::newRow("far before") << gappedPages() << qint64(6) << std::numeric_limits<qint64>::min() << none;
        QTest::newRow("delta 0 gives the page's first ayah") << gappedPages() << qint64(5) << qint64(0)
                                                             << std::optional<qint64>(4);
        // From page 3, a delta of 3 passes 5 and 7 and reaches page 9, where ayah 6 is.
        QTest::newRow("two steps") << gappedPages() << qint64(1) << qint64(3) << std::optional<qint64>(6);
    }
    void pageStep()
    {
        QFETCH(Ayahs, ayahs);
        QFETCH(qint64, from);
        QFETCH(qint64, delta);
        QFETCH(std::optional<qint64>, expected);
        QCOMPARE(QuranReading::pageStep(ayahs, from, delta), expected);
    }

    // The surah is day of year times 7, modulo 114, plus 1; the ayah is the day of the month,
    // capped by the surah's count. Day 365 gives 2555, remainder 47, so surah 48, and the 31st
    // gives ayah 31.
    void verseOfDay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("surah");
        QTest::addColumn<qint64>("ayah");
        QTest::newRow("1 January") << QDate(2026, 1, 1) << qint64(75) << qint64(8) << qint64(1);
        QTest::newRow("day 2") << QDate(2026, 1, 2) << qint64(200) << qint64(15) << qint64(2);
        QTest::newRow("day 114, capped by 7 ayahs") << QDate(2026, 4, 24) << qint64(7) << qint64(1) << qint64(7);
        // 29 February moves day 114 to 23 April; the surah is the same as in the row above.
        QTest::newRow("day 114 of a leap year") << QDate(2024, 4, 23) << qint64(7) << qint64(1) << qint64(7);
        QTest::newRow("day 365") << QDate(2026, 12, 31) << qint64(300) << qint64(48) << qint64(31);
        QTest::newRow("day 366") << QDate(2024, 12, 31) << qint64(300) << qint64(55) << qint64(31);
        // 20 March is day 79: 553 leaves 97, so surah 98. The ayah never falls below 1, even when
        // the count does.
        QTest::newRow("count 0 gives ayah 1") << QDate(2026, 3, 20) << qint64(0) << qint64((79 * 7) % 114 + 1)
                                              << qint64(1);
        QTest::newRow("negative count gives ayah 1") << QDate(2026, 3, 20) << qint64(-4)
                                                     << qint64((79 * 7) % 114 + 1) << qint64(1);
    }
    void verseOfDay()
    {
        QFETCH(QDate, day);
        QFETCH(qint64, count);
        QFETCH(qint64, surah);
        QFETCH(qint64, ayah);
        // Late evening in Kuala Lumpur is the same day there but the previous one in UTC.
        const CalendarContext calendar{.timeZone = QTimeZone("Asia/Kuala_Lumpur"), .firstDayOfWeek = Qt::Monday};
        // Half past seven there is 23:30 UTC on the day before, so working from the UTC date would
        // pick another day. For 1 January it would be 31 December.
        const QDateTime instant = *calendar.instant(day, QTime(7, 30));
        // Starts at 0, which is no surah number, so the last check also fails if the count is
        // never asked for.
        qint64 askedFor = 0;
        const auto result = QuranReading::verseOfDay(instant, calendar, [&](qint64 number) {
            askedFor = number;
            return count;
        });
        QCOMPARE(result, std::make_pair(surah, ayah));
        // The count must be requested for the very surah that is returned, or the cap would come
        // from another one.
        QCOMPARE(askedFor, surah);
    }

    // The result is a percentage of 6236 ayahs, held between 0 and 100: 3118 is exactly half, and
    // 7000 stays at 100.
    void position_data()
    {
        QTest::addColumn<qint64>("globalAyah");
        QTest::addColumn<double>("expected");
        QTest::newRow("-5") << qint64(-5) << 0.0;
        QTest::newRow("0") << qint64(0) << 0.0;
        QTest::newRow("3118") << qint64(3118) << 50.0;
        QTest::newRow("6236") << qint64(6236) << 100.0;
        QTest::newRow("7000") << qint64(7000) << 100.0;
        QTest::newRow("1") << qint64(1) << 1.0 / 6236.0 * 100.0;
    }
    // QCOMPARE allows doubles a small tolerance, so the check uses a plain comparison instead.
    void position()
    {
        QFETCH(qint64, globalAyah);
        QFETCH(double, expected);
        // Exact: the same operations in the same order.
        QVERIFY(QuranReading::position(globalAyah) == expected);
    }

    void editionTables()
    {
        // The order is part of the check, not just the set of cases.
        QCOMPARE(allCases<QuranReciter>(), (QList<QuranReciter>{QuranReciter::reciterA, QuranReciter::reciterB,
                                                                QuranReciter::reciterC, QuranReciter::reciterD}));
        for (const QuranReciter reciter : allCases<QuranReciter>()) {
            const QString raw = toRaw(reciter);
            QVERIFY2(raw.startsWith(u"ar.") && raw.size() >= 9 && raw.size() <= 15, qPrintable(raw));
            QVERIFY(title(reciter).size() >= 15 && title(reciter).size() <= 19);
            // Going to the raw value and back must return the same reciter, which also rules out
            // two reciters sharing a raw value.
            QCOMPARE(fromRaw<QuranReciter>(raw), reciter);
        }
        QCOMPARE(allCases<QuranTranslation>(),
                 (QList<QuranTranslation>{QuranTranslation::english, QuranTranslation::sahih, QuranTranslation::malay,
                                          QuranTranslation::indonesian}));
        QCOMPARE(title(QuranTranslation::sahih), u"English \u2014 Saheeh International"_s);
        QCOMPARE(title(QuranTranslation::indonesian), u"Bahasa Indonesia \u2014 Kemenag"_s);
        QCOMPARE(title(QuranTranslation::english).size(), 23);
        QCOMPARE(title(QuranTranslation::malay).size(), 23);
        QCOMPARE(toRaw(QuranTranslation::sahih), u"en.sahih"_s);
        QCOMPARE(toRaw(QuranTranslation::indonesian), u"id.indonesian"_s);
        for (const QuranTranslation translation : allCases<QuranTranslation>())
            QCOMPARE(fromRaw<QuranTranslation>(toRaw(translation)), translation);
    }

    // Each row goes to both enums, so a value close to a reciter's must not be taken for a
    // translation either.
    void rawValuesDifferingInCaseRefused_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::newRow("reciter upper") << u"AR.ALAFASY"_s;
        QTest::newRow("reciter mixed") << u"ar.Husary"_s;
        QTest::newRow("translation upper") << u"EN.SAHIH"_s;
        QTest::newRow("translation mixed") << u"Id.indonesian"_s;
        // Surrounding space is not trimmed: en.sahih is valid, but not with a blank before it.
        QTest::newRow("padded") << u" en.sahih"_s;
        QTest::newRow("empty") << QString();
    }
    void rawValuesDifferingInCaseRefused()
    {
        QFETCH(QString, raw);
        QCOMPARE(fromRaw<QuranReciter>(raw), std::nullopt);
        QCOMPARE(fromRaw<QuranTranslation>(raw), std::nullopt);
    }
};

} // namespace QuranReadingTest

QTEST_GUILESS_MAIN(QuranReadingTest::tst_QuranReading)
#include "tst_QuranReading.moc"
