/*
 * Hands fixed report answers to GAService's static parsers and compares what they read, with no
 * server or network involved. Small builders put the JSON together from dimension and metric
 * texts, and the data slots pair each answer with the figures expected from it. Two kinds of bad
 * input are kept apart throughout: an answer of the wrong shape makes the parser return nothing,
 * while a row that is well formed but unusable is skipped or read as zero and the rest still
 * counts. The week view also takes the current instant and a time zone as arguments, so its days
 * can be tested with a fixed clock.
 */
#include "CorvaneServices/Business/GAService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GAReportsTest {

namespace {

/// A report answer whose rows are given as (dimension texts, metric texts) JSON fragments.
QByteArray gaReport(const QList<std::pair<QByteArray, QByteArray>> &rows)
{
    QByteArrayList parts;
    for (const auto &[dimensions, metrics] : rows)
        parts.append("{\"dimensionValues\":" + dimensions + ",\"metricValues\":" + metrics + '}');
    return "{\"rows\":[" + parts.join(',') + "]}";
}

// The texts go in without JSON escaping, so a quote or backslash in one would break the whole
// answer. For {"1", "2"} the result is [{"value":"1"},{"value":"2"}], numbers staying quoted as
// the parsers require.
QByteArray gaValues(const QByteArrayList &texts)
{
    QByteArrayList parts;
    for (const QByteArray &text : texts)
        parts.append("{\"value\":\"" + text + "\"}");
    return '[' + parts.join(',') + ']';
}

// Expected minutes: thirty slots, oldest first, all zero but the one at `index`. A negative index
// leaves all of them zero, which is how the rows expecting a skipped entry ask for it.
QList<qint64> gaMinutesWith(qsizetype index, qint64 value)
{
    QList<qint64> minutes(30, 0);
    if (index >= 0)
        minutes[index] = value;
    return minutes;
}

} // namespace

/// The analytics report answers read into the band's figures: strict reading of the answers,
/// the rows that are skipped one by one, and the seven days of the week view.
class tst_GAReports : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: a slot ending in _data fills the table, and the slot
    // without the suffix then runs once for each of its rows. Renaming one of a pair means
    // renaming the other.
    void malformedAnswersReadAsNothing_data();
    void malformedAnswersReadAsNothing();
    void comparison_data();
    void comparison();
    void minutes_data();
    void minutes();
    void topRows_data();
    void topRows();
    void breakdownDays();
    void breakdownNeedsFiveReports();
    void change();
};

void tst_GAReports::malformedAnswersReadAsNothing_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("not JSON") << QByteArray("<html>");
    QTest::newRow("array") << QByteArray("[]");
    QTest::newRow("rows not a list") << QByteArray(R"({"rows":{}})");
    QTest::newRow("metric values missing") << QByteArray(R"({"rows":[{"dimensionValues":[{"value":"a"}]}]})");
    // The type is wrong here, not the text: a bare 5 spoils the whole answer, whereas the text
    // "abc" in the comparison test below merely counts as 0.
    QTest::newRow("value a number") << QByteArray(R"({"rows":[{"metricValues":[{"value":5}]}]})");
    QTest::newRow("value missing") << QByteArray(R"({"rows":[{"metricValues":[{}]}]})");
    QTest::newRow("dimensions a text") << QByteArray(R"({"rows":[{"dimensionValues":"a","metricValues":[]}]})");
}

void tst_GAReports::malformedAnswersReadAsNothing()
{
    QFETCH(QByteArray, answer);
    QVERIFY(!GAService::rows(answer));
    QVERIFY(!GAService::parseComparison(answer));
    QVERIFY(!GAService::parseMinutes(answer));
    QVERIFY(!GAService::parseRows(answer));
    // The same answer is repeated five times so that the number of reports is right and the
    // refusal has to come from the content of the reports.
    QVERIFY(!GAService::parseBreakdown(R"({"reports":[)" + answer + ',' + answer + ',' + answer + ',' + answer + ','
                                           + answer + "]}",
                                       QDateTime::currentDateTimeUtc(), QTimeZone::utc()));
}

void tst_GAReports::comparison_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<GAMetrics>("today");
    QTest::addColumn<GAMetrics>("yesterday");
    // An object without "rows" is a valid answer for a period with no data, so it reads as zeros
    // and not as a failure.
    QTest::newRow("no rows") << QByteArray("{}") << GAMetrics{} << GAMetrics{};
    QTest::newRow("both days") << gaReport({{gaValues({"date_range_0"}), gaValues({"1", "2", "3", "4"})},
                                            {gaValues({"date_range_1"}), gaValues({"5", "6", "7", "8"})}})
                               << GAMetrics{1, 2, 3, 4} << GAMetrics{5, 6, 7, 8};
    // A metric that cannot be read becomes 0 without losing its neighbours: 12.7 is cut to 12,
    // while "abc", the empty text and " 3" with its leading space give 0. As only date_range_1 is
    // present, today stays at zero.
    QTest::newRow("fractions and junk") << gaReport({{gaValues({"date_range_1"}), gaValues({"12.7", "abc", "", " 3"})}})
                                        << GAMetrics{} << GAMetrics{12, 0, 0, 0};
    QTest::newRow("no dimensions is today") << QByteArray(R"({"rows":[{"metricValues":)" + gaValues({"9", "9", "9", "9"}) + "}]}")
                                            << GAMetrics{9, 9, 9, 9} << GAMetrics{};
    // A row needs exactly four metrics. With three or five there is no telling which figure is
    // which, so the row is dropped and the answer still counts as read.
    QTest::newRow("wrong metric counts skipped")
        << gaReport({{gaValues({"date_range_0"}), gaValues({"1", "2", "3"})},
                     {gaValues({"date_range_1"}), gaValues({"1", "2", "3", "4", "5"})}})
        << GAMetrics{} << GAMetrics{};
}

void tst_GAReports::comparison()
{
    QFETCH(QByteArray, answer);
    QFETCH(GAMetrics, today);
    QFETCH(GAMetrics, yesterday);
    const auto read = GAService::parseComparison(answer);
    QVERIFY(read);
    QCOMPARE(read->first, today);
    QCOMPARE(read->second, yesterday);
}

void tst_GAReports::minutes_data()
{
    QTest::addColumn<QByteArray>("minutesAgo");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QList<qint64>>("expected");
    // The list runs from oldest to newest, so minute m lands at index 29 - m: "00" at 29 and "29"
    // at 0. Minute 30 would land at -1, outside the list, and must be skipped.
    QTest::newRow("now") << QByteArray("00") << QByteArray("5") << gaMinutesWith(29, 5);
    QTest::newRow("oldest") << QByteArray("29") << QByteArray("7") << gaMinutesWith(0, 7);
    QTest::newRow("too old") << QByteArray("30") << QByteArray("5") << gaMinutesWith(-1, 0);
    QTest::newRow("negative") << QByteArray("-1") << QByteArray("5") << gaMinutesWith(-1, 0);
    // The text has to be a number as a whole; reading the leading 5 of "5a" would put the count
    // into the wrong minute.
    QTest::newRow("not a number") << QByteArray("5a") << QByteArray("5") << gaMinutesWith(-1, 0);
    QTest::newRow("empty") << QByteArray("") << QByteArray("5") << gaMinutesWith(-1, 0);
    // Counts are stricter here than in the comparison: "5.0" is not cut to 5 but drops the row.
    QTest::newRow("fractional count") << QByteArray("03") << QByteArray("5.0") << gaMinutesWith(-1, 0);
}

void tst_GAReports::minutes()
{
    QFETCH(QByteArray, minutesAgo);
    QFETCH(QByteArray, count);
    QFETCH(QList<qint64>, expected);
    QCOMPARE(GAService::parseMinutes(gaReport({{gaValues({minutesAgo}), gaValues({count})}})), expected);
    QCOMPARE(GAService::parseMinutes("{}"), gaMinutesWith(-1, 0));
}

void tst_GAReports::topRows_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<GARow>>("expected");
    // Of the five rows two survive. 3.9 is cut to 3, a negative or unreadable count drops its row,
    // and so does a missing dimension. An empty label is kept, since it is a real dimension value;
    // the null QString expected for it compares equal to an empty one.
    QTest::newRow("values read and dropped")
        << gaReport({{gaValues({"Home"}), gaValues({"3.9"})},
                     {gaValues({"Gone"}), gaValues({"-1"})},
                     {gaValues({"Junk"}), gaValues({"n/a"})},
                     {gaValues({""}), gaValues({"2"})},
                     {"[]", gaValues({"8"})}})
        << QList<GARow>{{u"Home"_s, 3}, {QString(), 2}};
    QTest::newRow("no rows") << QByteArray("{}") << QList<GARow>{};
}

void tst_GAReports::topRows()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<GARow>, expected);
    QCOMPARE(GAService::parseRows(answer), expected);
}

void tst_GAReports::breakdownDays()
{
    // Late evening in UTC is already the next day in Auckland: the days follow the given zone.
    const QDateTime now(QDate(2026, 3, 1), QTime(22, 0), QTimeZone::utc());
    // 22:00 UTC on 1 March is 11:00 on 2 March in Auckland, so the week runs from 24 February to 2
    // March. The two rows for 2 March add up to 3 + 4 = 7. The row of 23 February is one day too
    // old; with UTC days it would be inside the week, and its 99 would show the mistake.
    const QByteArray daily = gaReport({{gaValues({"20260302"}), gaValues({"3"})},
                                       {gaValues({"20260302"}), gaValues({"4"})},
                                       {gaValues({"20260224"}), gaValues({"1"})},
                                       {gaValues({"20260223"}), gaValues({"99"})}});
    const QByteArray channel = gaReport({{gaValues({"Direct"}), gaValues({"10"})}});
    // The position of a report decides its meaning: the days come first and the channels second.
    // The three empty objects keep the count at five and read as empty lists.
    const auto breakdown = GAService::parseBreakdown("{\"reports\":[" + daily + ',' + channel + ",{},{},{}]}", now,
                                                     QTimeZone("Pacific/Auckland"));
    QVERIFY(breakdown);
    // Days without a row are filled in with 0, so the list holds seven entries in date order
    // whatever the answer contains.
    const QList<GARow> expected{{u"20260224"_s, 1}, {u"20260225"_s, 0}, {u"20260226"_s, 0}, {u"20260227"_s, 0},
                                {u"20260228"_s, 0}, {u"20260301"_s, 0}, {u"20260302"_s, 7}};
    QCOMPARE(breakdown->daily, expected);
    QCOMPARE(breakdown->channels, (QList<GARow>{{u"Direct"_s, 10}}));
    QVERIFY(breakdown->pages.isEmpty() && breakdown->countries.isEmpty() && breakdown->devices.isEmpty());
}

void tst_GAReports::breakdownNeedsFiveReports()
{
    // One instant serves both the calls and the expected label below, so a midnight passing during
    // the test cannot make them disagree.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QVERIFY(!GAService::parseBreakdown(R"({"reports":[{},{},{},{}]})", now, QTimeZone::utc()));
    QVERIFY(!GAService::parseBreakdown(R"({})", now, QTimeZone::utc()));
    // Five empty reports are enough for a breakdown: the week is still seven days long and ends
    // today.
    const auto empty = GAService::parseBreakdown(R"({"reports":[{},{},{},{},{}]})", now, QTimeZone::utc());
    QVERIFY(empty);
    QCOMPARE(empty->daily.size(), 7);
    QCOMPARE(empty->daily.last().label, now.date().toString(u"yyyyMMdd"));
}

void tst_GAReports::change()
{
    // The change is a percentage of the first argument: (250 - 200) / 200 gives 25, and (1 - 4) /
    // 4 gives -75. From a base of 0 no percentage exists, so the result is empty rather than
    // infinite.
    QCOMPARE(GAMetrics::change(200, 250), 25.0);
    QCOMPARE(GAMetrics::change(4, 1), -75.0);
    QCOMPARE(GAMetrics::change(10, 10), 0.0);
    QCOMPARE(GAMetrics::change(0, 10), std::nullopt);
}

} // namespace GAReportsTest

// The class with Q_OBJECT is declared in this source file, so moc's code for it has to be included
// after it, at the end.
QTEST_GUILESS_MAIN(GAReportsTest::tst_GAReports)
#include "tst_GAReports.moc"
