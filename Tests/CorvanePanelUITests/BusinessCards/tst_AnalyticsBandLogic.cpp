// The analytics band's figures in American English: the tiles' change pill and bar, the
// minute bars and their readout, the trend page's figures, the rank and audience pages, the
// channel symbols, the pages and the set-up texts.
#include "CorvanePanelUI/Bands/Analytics/AnalyticsBandLogic.h"

#include "BusinessFixtures.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AnalyticsBandLogicTest {

namespace {

// Lets a data row spell its figures as {{"mobile", 60}, {"desktop", 30}}. Labels are read as UTF-8
// and the order is kept, which matters because several tests check positions and ties.
QList<GARow> gaRows(std::initializer_list<std::pair<const char *, qint64>> rows)
{
    QList<GARow> out;
    for (const auto &[label, value] : rows)
        out.append({QString::fromUtf8(label), value});
    return out;
}

// Pulls one text column out of a list of structs, so a test can compare the whole column, its
// length and its order in a single QCOMPARE. It takes QString members; numeric members such as
// fraction and opacity are checked separately.
template<typename Row>
QStringList field(const QList<Row> &rows, QString Row::*member)
{
    QStringList out;
    for (const Row &row : rows)
        out.append(row.*member);
    return out;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data. The names and
// types in QFETCH must match those in addColumn exactly, which is why the rows spell out qint64(5)
// instead of a plain 5.
class tst_AnalyticsBandLogic : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The expected texts hold English day names and forms such
    // as 1.2K, so without a fixed default locale the results could follow the settings of the
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The change is the difference as a share of yesterday: 150 after 200 is 50 / 200 = 25%. The
    // fraction is today divided by the larger of the two days, here 150 / 200 = 0.75, so a rise or
    // a tie fills the bar. A fall also dims the bar to 0.6.
    void tile_data()
    {
        QTest::addColumn<qint64>("today");
        QTest::addColumn<qint64>("yesterday");
        QTest::addColumn<bool>("hasChange");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("change");
        QTest::addColumn<qreal>("fraction");
        QTest::addColumn<qreal>("opacity");
        // With zero yesterday there is nothing to divide by, so no change is shown, yet the bar is
        // full because today is the larger day.
        QTest::newRow("none yesterday") << qint64(5) << qint64(0) << false << false << QString() << 1.0 << 1.0;
        // Both days at zero must give an empty bar and not a division of zero by zero.
        QTest::newRow("nothing at all") << qint64(0) << qint64(0) << false << false << QString() << 0.0 << 1.0;
        QTest::newRow("rise") << qint64(150) << qint64(100) << true << true << u"50%"_s << 1.0 << 1.0;
        QTest::newRow("fall") << qint64(150) << qint64(200) << true << false << u"25%"_s << 0.75 << 0.6;
        // A tie counts as up, with 0%, and keeps full opacity.
        QTest::newRow("equal") << qint64(7) << qint64(7) << true << true << u"0%"_s << 1.0 << 1.0;
        // 25 / 200 is 12.5%, which rounds up to 13%. The next row is the same distance downwards
        // and must also read 13%: the size is rounded half away from zero, and the direction is
        // carried by the up flag, not by a minus sign.
        QTest::newRow("half up") << qint64(225) << qint64(200) << true << true << u"13%"_s << 1.0 << 1.0;
        QTest::newRow("half down") << qint64(175) << qint64(200) << true << false << u"13%"_s << 0.875 << 0.6;
    }
    void tile()
    {
        QFETCH(qint64, today);
        QFETCH(qint64, yesterday);
        QFETCH(bool, hasChange);
        QFETCH(bool, up);
        QFETCH(QString, change);
        QFETCH(qreal, fraction);
        QFETCH(qreal, opacity);
        const AnalyticsTile tile = AnalyticsBandLogic::tile(u"Sessions"_s, today, yesterday);
        QCOMPARE(tile.hasChange, hasChange);
        // Without a change the arrow and its text are not checked, so the false and the empty
        // string in the first two rows are mere fillers.
        if (hasChange) {
            QCOMPARE(tile.up, up);
            QCOMPARE(tile.change, change);
        }
        QCOMPARE(tile.fraction, fraction);
        QCOMPARE(tile.barOpacity, opacity);
    }

    void tileTexts()
    {
        // The value on the tile is shortened to 1.2M, while the tooltip keeps the full count,
        // 1234567, without group separators.
        const AnalyticsTile tile = AnalyticsBandLogic::tile(u"Sessions"_s, 1234567, 380);
        QCOMPARE(tile.upperTitle, u"SESSIONS"_s);
        QCOMPARE(tile.value, u"1.2M"_s);
        QCOMPARE(tile.vs, u"vs 380 yesterday"_s);
        QCOMPARE(AnalyticsBandLogic::tile(u"Sessions"_s, 420, 380).tooltip,
                 u"Sessions: 420 today, 380 yesterday. Click for the 7-day trend."_s);
        QCOMPARE(tile.tooltip, u"Sessions: 1234567 today, 380 yesterday. Click for the 7-day trend."_s);
    }

    // Heights scale to the busiest minute, which gets 22, and never drop below 2 in these rows, so
    // a quiet minute still shows a bar. For {4, 2, 0, 1}: 2 / 4 * 22 = 11, 0 is raised to 2, and 1
    // / 4 * 22 = 5.5. With all minutes at zero there is no maximum to divide by, and each bar
    // stays at 2.
    void minuteBars_data()
    {
        QTest::addColumn<QList<qint64>>("minutes");
        QTest::addColumn<QList<qreal>>("heights");
        QTest::newRow("empty") << QList<qint64>{} << QList<qreal>{};
        QTest::newRow("all zero") << QList<qint64>{0, 0, 0} << QList<qreal>{2, 2, 2};
        QTest::newRow("proportion") << QList<qint64>{4, 2, 0, 1} << QList<qreal>{22, 11, 2, 5.5};
    }
    void minuteBars()
    {
        QFETCH(QList<qint64>, minutes);
        QFETCH(QList<qreal>, heights);
        QCOMPARE(AnalyticsBandLogic::minuteHeights(minutes), heights);
    }

    // The strip is 120 wide, so 30 bars take 4 each: x 115 gives 115 / 4 = 28.75, bar 28. The
    // right edge works out to bar 30 and is held at 29, as is a pointer beyond it. The last bar is
    // the current minute, so bar 28 reads as 1m ago. Without bars the index is -1, and the readout
    // must accept that and give an empty text.
    void minutePointer_data()
    {
        QTest::addColumn<qreal>("x");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("readout");
        QTest::newRow("far right") << 120.0 << 30 << 29 << u"Now · 9"_s;
        QTest::newRow("beyond the right") << 130.0 << 30 << 29 << u"Now · 9"_s;
        QTest::newRow("one bar left") << 115.0 << 30 << 28 << u"1m ago · 8"_s;
        QTest::newRow("left edge") << 0.0 << 30 << 0 << u"29m ago · 0"_s;
        QTest::newRow("empty") << 60.0 << 0 << -1 << QString();
    }
    void minutePointer()
    {
        QFETCH(qreal, x);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, readout);
        QList<qint64> minutes;
        // Bars up to 20 hold 0 and later ones hold their index minus 20, so bar 28 holds 8 and bar
        // 29 holds 9. Different values near the right end reveal a readout that picks the
        // neighbouring bar.
        for (int i = 0; i < count; ++i)
            minutes.append(i < 20 ? 0 : i - 20);
        QCOMPARE(AnalyticsBandLogic::minuteAt(x, 120, count), index);
        QCOMPARE(AnalyticsBandLogic::minuteReadout(minutes, index), readout);
    }

    // The average divides by seven days however many rows there are: the four rows adding up to 20
    // give 20 / 7 = 2.86, shown as 3, where dividing by four would give 5. The best day is the
    // weekday of the greatest count and stays empty when no count is above zero.
    void trend_data()
    {
        QTest::addColumn<QList<GARow>>("days");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("best");
        QTest::addColumn<qreal>("firstFraction");
        QTest::newRow("no rows") << QList<GARow>{} << u"0"_s << u"0"_s << QString() << 0.0;
        QTest::newRow("all zero") << gaRows({{"20260302", 0}, {"20260303", 0}}) << u"0"_s << u"0"_s << QString() << 0.0;
        QTest::newRow("greatest one") << gaRows({{"20260302", 1}, {"20260303", 0}}) << u"1"_s << u"0"_s << u"Monday"_s << 1.0;
        // Tuesday and Wednesday both have 6, and the earlier one wins. The first column is
        // measured against that greatest count: 3 / 6 = 0.5.
        QTest::newRow("tie goes to the earlier")
            << gaRows({{"20260302", 3}, {"20260303", 6}, {"20260304", 6}, {"20260305", 5}}) << u"20"_s << u"3"_s
            << u"Tuesday"_s << 0.5;
        // A label that cannot be read as a date is shown as it stands, and its count still enters
        // the total and the best day. 20261399 has the right length but no valid month.
        QTest::newRow("not a date") << gaRows({{"yesterday", 9}, {"20261399", 1}}) << u"10"_s << u"1"_s << u"yesterday"_s << 1.0;
        QTest::newRow("compact total") << gaRows({{"20260302", 1234}}) << u"1.2K"_s << u"176"_s << u"Monday"_s << 1.0;
    }
    void trend()
    {
        QFETCH(QList<GARow>, days);
        QFETCH(QString, total);
        QFETCH(QString, average);
        QFETCH(QString, best);
        QFETCH(qreal, firstFraction);
        const AnalyticsTrend trend = AnalyticsBandLogic::trend(days);
        QCOMPARE(trend.total, total);
        QCOMPARE(trend.average, average);
        QCOMPARE(trend.best, best);
        QCOMPARE(trend.columns.size(), days.size());
        // Calling first() on an empty list is not allowed, so the fraction in the "no rows" row is
        // never compared.
        if (!trend.columns.isEmpty())
            QCOMPARE(trend.columns.first().fraction, firstFraction);
    }

    // Dates are recognised in the form 20260302 alone. The dashed 2026-03-03 is a valid date to a
    // reader, but it stays raw text in both the short name and the tooltip.
    void trendColumns()
    {
        const QList<AnalyticsTrendColumn> columns =
            AnalyticsBandLogic::trend(gaRows({{"20260302", 42}, {"2026-03-03", 7}})).columns;
        QCOMPARE(field(columns, &AnalyticsTrendColumn::shortName), (QStringList{u"Mon"_s, u"2026-03-03"_s}));
        QCOMPARE(field(columns, &AnalyticsTrendColumn::tooltip), (QStringList{u"Monday: 42 users"_s, u"2026-03-03: 7 users"_s}));
        QCOMPARE(field(columns, &AnalyticsTrendColumn::value), (QStringList{u"42"_s, u"7"_s}));
    }

    // Shares are taken from the total of all rows, including those cut off after the fifth. In the
    // first case the total is 100, so 40 gives 40%; counting just the five shown, it would be 40 /
    // 90 = 44%. The fraction is the same share unrounded, not a ratio to the top row.
    void rank_data()
    {
        QTest::addColumn<QList<GARow>>("rows");
        QTest::addColumn<QStringList>("shares");
        QTest::addColumn<qreal>("firstFraction");
        QTest::newRow("seven rows, five shown")
            << gaRows({{"a", 40}, {"b", 20}, {"c", 10}, {"d", 10}, {"e", 10}, {"f", 5}, {"g", 5}})
            << QStringList{u"40%"_s, u"20%"_s, u"10%"_s, u"10%"_s, u"10%"_s} << 0.4;
        // A total of zero must give 0% and a zero fraction instead of dividing by it. The list
        // still counts as not empty, as rank() checks for each case.
        QTest::newRow("all zero") << gaRows({{"a", 0}, {"b", 0}}) << QStringList{u"0%"_s, u"0%"_s} << 0.0;
        // 1 / 8 is 12.5% and rounds up to 13%, so the shown shares need not add up to the exact
        // part of the whole. The fraction keeps 0.125.
        QTest::newRow("eight of one")
            << gaRows({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}, {"f", 1}, {"g", 1}, {"h", 1}})
            << QStringList(5, u"13%"_s) << 0.125;
        QTest::newRow("one of one") << gaRows({{"a", 1}}) << QStringList{u"100%"_s} << 1.0;
    }
    void rank()
    {
        QFETCH(QList<GARow>, rows);
        QFETCH(QStringList, shares);
        QFETCH(qreal, firstFraction);
        const AnalyticsRank rank = AnalyticsBandLogic::rank(rows, u"views"_s, u"page"_s);
        QVERIFY(!rank.empty);
        QCOMPARE(field(rank.rows, &AnalyticsRankRow::share), shares);
        QCOMPARE(rank.rows.first().fraction, firstFraction);
        QCOMPARE(rank.rows.first().symbol, u"doc.text"_s);
    }

    // The second argument is the noun used in the tooltip and the third selects the symbol. Counts
    // are shortened in the row but written out in the tooltip, as on the tiles. A channel name
    // without a known word, here Pricing, gets the general grid symbol.
    void rankTexts()
    {
        QVERIFY(AnalyticsBandLogic::rank({}, u"sessions"_s, u"channel"_s).empty);
        const QList<AnalyticsRankRow> rows =
            AnalyticsBandLogic::rank(gaRows({{"Pricing", 1234}, {"Organic Search", 2}}), u"views"_s, u"channel"_s).rows;
        QCOMPARE(field(rows, &AnalyticsRankRow::count), (QStringList{u"1.2K"_s, u"2"_s}));
        QCOMPARE(field(rows, &AnalyticsRankRow::tooltip), (QStringList{u"Pricing: 1234 views"_s, u"Organic Search: 2 views"_s}));
        QCOMPARE(field(rows, &AnalyticsRankRow::symbol), (QStringList{u"circle.grid.2x2.fill"_s, u"magnifyingglass"_s}));
        const QList<AnalyticsRankRow> countries =
            AnalyticsBandLogic::rank(gaRows({{"Malaysia", 3}}), u"users"_s, u"country"_s).rows;
        QCOMPARE(field(countries, &AnalyticsRankRow::symbol), QStringList{u"globe.asia.australia.fill"_s});
    }

    void devices_data()
    {
        QTest::addColumn<QList<GARow>>("rows");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("icons");
        QTest::addColumn<QStringList>("shares");
        QTest::newRow("three kinds") << gaRows({{"mobile", 60}, {"desktop", 30}, {"tablet", 10}})
                                     << QStringList{u"Mobile"_s, u"Desktop"_s, u"Tablet"_s}
                                     << QStringList{u"iphone"_s, u"desktopcomputer"_s, u"ipad"_s}
                                     << QStringList{u"60%"_s, u"30%"_s, u"10%"_s};
        // The kind is matched without regard to capitals, and each word of the label is
        // capitalised, so "smart tv" reads "Smart Tv". A kind that is not known falls back to the
        // desktop icon.
        QTest::newRow("capitals and others") << gaRows({{"Mobile", 1}, {"smart tv", 0}})
                                             << QStringList{u"Mobile"_s, u"Smart Tv"_s}
                                             << QStringList{u"iphone"_s, u"desktopcomputer"_s}
                                             << QStringList{u"100%"_s, u"0%"_s};
    }
    void devices()
    {
        QFETCH(QList<GARow>, rows);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, icons);
        QFETCH(QStringList, shares);
        const QList<AnalyticsDevice> devices = AnalyticsBandLogic::devices(rows);
        QCOMPARE(field(devices, &AnalyticsDevice::label), labels);
        QCOMPARE(field(devices, &AnalyticsDevice::icon), icons);
        QCOMPARE(field(devices, &AnalyticsDevice::share), shares);
        // Opacity drops by 0.3 with each position: 1.0, 0.7, 0.4. It depends on the order of the
        // rows and not on their size. The comparison is fuzzy because such sums are not exact in
        // binary floating point.
        for (qsizetype i = 0; i < devices.size(); ++i)
            QVERIFY(qFuzzyCompare(devices.at(i).opacity, 1.0 - 0.3 * qreal(i)));
    }

    // The symbol follows a word inside the channel name, so Organic Search and Paid Search share
    // one. Names without a known word get the grid symbol, even when they begin with Organic, as
    // Organic Shopping does.
    void channelSymbol_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("organic search") << u"Organic Search"_s << u"magnifyingglass"_s;
        QTest::newRow("paid search") << u"Paid Search"_s << u"magnifyingglass"_s;
        QTest::newRow("social") << u"Organic Social"_s << u"person.2.fill"_s;
        QTest::newRow("direct") << u"Direct"_s << u"arrow.right.circle.fill"_s;
        QTest::newRow("referral") << u"Referral"_s << u"link"_s;
        QTest::newRow("email") << u"Email"_s << u"envelope.fill"_s;
        QTest::newRow("video") << u"Organic Video"_s << u"play.rectangle.fill"_s;
        // This name holds two known words, and search must win. Testing for social first would
        // break this row alone.
        QTest::newRow("search before social") << u"Social Search"_s << u"magnifyingglass"_s;
        QTest::newRow("cross-network") << u"Cross-network"_s << u"circle.grid.2x2.fill"_s;
        QTest::newRow("shopping") << u"Organic Shopping"_s << u"circle.grid.2x2.fill"_s;
        QTest::newRow("unassigned") << u"Unassigned"_s << u"circle.grid.2x2.fill"_s;
    }
    void channelSymbol()
    {
        QFETCH(QString, channel);
        QFETCH(QString, symbol);
        QCOMPARE(AnalyticsBandLogic::channelSymbol(channel), symbol);
    }

    // Names must match exactly, capitals included: "Trend" is not "trend" and leads to the
    // overview, as does a name that is not known. A stored or mistyped value thus still opens a
    // real page.
    void pages_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("range");
        QTest::newRow("overview") << u"overview"_s << u"overview"_s << u"TODAY"_s;
        QTest::newRow("trend") << u"trend"_s << u"trend"_s << u"7 DAYS"_s;
        QTest::newRow("channels") << u"channels"_s << u"channels"_s << u"CHANNELS"_s;
        QTest::newRow("pages") << u"pages"_s << u"pages"_s << u"TOP PAGE"_s;
        QTest::newRow("audience") << u"audience"_s << u"audience"_s << u"AUDIENCE"_s;
        QTest::newRow("other case") << u"Trend"_s << u"overview"_s << u"TODAY"_s;
        QTest::newRow("unknown") << u"weekly"_s << u"overview"_s << u"TODAY"_s;
    }
    void pages()
    {
        QFETCH(QString, raw);
        QFETCH(QString, page);
        QFETCH(QString, range);
        QCOMPARE(AnalyticsBandLogic::pageOf(raw), page);
        // Ties the enum to the list of names: the number behind pageKind must equal the position
        // of the same page in pages(). Reordering one without the other fails here.
        QCOMPARE(int(AnalyticsBandLogic::pageKind(raw)), AnalyticsBandLogic::pageIndex(page));
        QCOMPARE(AnalyticsBandLogic::rangeLabel(AnalyticsBandLogic::pageOf(raw)), range);
        QCOMPARE(AnalyticsBandLogic::pages(),
                 (QStringList{u"overview"_s, u"trend"_s, u"channels"_s, u"pages"_s, u"audience"_s}));
    }

    // The band counts as connected once both the property and the key are there; the property
    // alone still asks for a connection. A failure while connected leaves the title at loading and
    // travels separately in the status.
    void setupTexts_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("key");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("title");
        QTest::newRow("nothing") << QString() << false << QString() << false << u"Connect a GA4 property"_s;
        QTest::newRow("property only") << u"123"_s << false << QString() << false << u"Connect a GA4 property"_s;
        QTest::newRow("connected") << u"123"_s << true << QString() << true << u"Loading analytics…"_s;
        QTest::newRow("connected, failed") << u"123"_s << true << u"Couldn't reach Google Analytics."_s << true
                                           << u"Loading analytics…"_s;
    }
    void setupTexts()
    {
        QFETCH(QString, property);
        QFETCH(bool, key);
        QFETCH(QString, status);
        QFETCH(bool, connected);
        QFETCH(QString, title);
        AnalyticsState state;
        state.setGaPropertyID(property);
        // The key column is expressed through the service account's email: an address when there
        // is a key, nullopt when there is none.
        state.setGaServiceAccountEmail(key ? std::optional<QString>(u"band@example.iam"_s) : std::nullopt);
        // An empty text in the data row stands for no status at all. The content turns that back
        // into an empty string, so the same column serves as input and as expected output.
        state.setGaStatus(status.isEmpty() ? std::nullopt : std::optional<QString>(status));
        const AnalyticsBandContent content = AnalyticsBandLogic::content(&state);
        QVERIFY(!content.hasSnapshot);
        QCOMPARE(content.connected, connected);
        QCOMPARE(content.setupTitle, title);
        QCOMPARE(content.status, status);
    }

    // The singular is used for exactly one visitor; zero takes the plural, like twelve. The strip
    // is live as soon as the count is above zero.
    void liveStrip_data()
    {
        QTest::addColumn<qint64>("active");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("word");
        QTest::newRow("none") << qint64(0) << false << u"visitors now"_s;
        QTest::newRow("one") << qint64(1) << true << u"visitor now"_s;
        QTest::newRow("many") << qint64(12) << true << u"visitors now"_s;
    }
    void liveStrip()
    {
        QFETCH(qint64, active);
        QFETCH(bool, live);
        QFETCH(QString, word);
        AnalyticsState state;
        // The snapshot comes from the same builder that the Quick Tests use and is unwrapped from
        // its QVariant. The map is never empty, so even zero active visitors yield a real
        // snapshot.
        state.setGaSnapshot(BusinessFixtures::gaSnapshot(
                                {{u"activeNow"_s, active},
                                 {u"minutes"_s, QVariantList{4, 0, 2}},
                                 {u"topPages"_s, QVariantList{QVariantList{u"/pricing"_s, 12}, QVariantList{u"/"_s, 3}}}})
                                .value<GASnapshot>());
        const AnalyticsBandContent content = AnalyticsBandLogic::content(&state);
        QCOMPARE(content.live, live);
        QCOMPARE(content.visitorsWord, word);
        QCOMPARE(content.activeNow, QString::number(active));
        QCOMPARE(content.topPagesTooltip, u"/pricing · 12\n/ · 3"_s);
        QVERIFY(!content.hasBreakdown);
        // The map names neither today nor yesterday, so the builder fills in zeros, and the four
        // tiles must still appear.
        QCOMPARE(content.tiles.size(), 4);
        // The greatest of 4, 0, 2 is 4, which gives 22, the least height 2, and 2 / 4 * 22 = 11.
        // With three minutes the readouts below count down from 2m ago to Now.
        QCOMPARE(content.minuteHeights, (QList<qreal>{22, 2, 11}));
        QCOMPARE(content.minuteReadouts, (QList<QString>{u"2m ago · 4"_s, u"1m ago · 0"_s, u"Now · 2"_s}));
        QCOMPARE(content.updatedAt, QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC));
    }

    // The header's update time, said relative to now in the named style.
    void updatedText_data()
    {
        // Time is passed in as an argument, so the result does not depend on the clock. In the
        // second row the extra 20 seconds must not change "1 hour ago". In the third, 26 hours
        // after noon is 14:00 on the next day, which reads as "yesterday" and not as a count of
        // days.
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("five minutes") << qint64(5 * 60) << u"Updated 5 minutes ago"_s;
        QTest::newRow("one hour") << qint64(60 * 60 + 20) << u"Updated 1 hour ago"_s;
        QTest::newRow("yesterday") << qint64(26 * 60 * 60) << u"Updated yesterday"_s;
    }
    void updatedText()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        const QDateTime updatedAt(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        QCOMPARE(AnalyticsBandLogic::updatedText(updatedAt, updatedAt.addSecs(secondsAgo)), text);
        // A null time means there has been no update, and the header then gets an empty text
        // instead of a made-up age.
        QCOMPARE(AnalyticsBandLogic::updatedText(QDateTime(), updatedAt), QString());
    }
};

} // namespace AnalyticsBandLogicTest

// The tests compare texts and numbers and draw nothing, so a core application without a display is
// enough. The moc include after it is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(AnalyticsBandLogicTest::tst_AnalyticsBandLogic)
#include "tst_AnalyticsBandLogic.moc"
