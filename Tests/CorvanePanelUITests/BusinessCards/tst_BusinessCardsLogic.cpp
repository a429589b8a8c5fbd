// The business cards' texts in American English: dollar amounts, the change line, the bars,
// which of the frame's three views shows, and each card's figures and links from its state.
#include "CorvanePanelUI/Cards/Business/BusinessCardsLogic.h"
#include "CorvanePanelUI/Cards/Business/BusinessNumbers.h"

#include "BusinessFixtures.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace BusinessCardsLogicTest {

namespace {

// Turns a map of plain fields into a state value through the fixtures, lets the card logic build a
// content value from it, and compares that content with literal texts. Three small helpers do the
// first two steps for revenue, ad spend and Cloudflare, so a test names just the fields it depends
// on. Many cases are tables: a slot ending in _data lists the rows and its partner runs once per
// row. The dates in the revenue and ad spend bars count back from this fixed noon, a Wednesday,
// while the Cloudflare helper reads the real clock.
const QDateTime businessNow(QDate(2026, 3, 4), QTime(12, 0));

// The state lives on this function's stack and is gone when the test reads the result, so the
// content has to carry its values itself and not look back into the state.
RevenueCardContent revenueOf(const QVariantMap &fields)
{
    RevenueState state;
    // value<PolarState>() yields a default-made PolarState when the variant holds an unrelated
    // type, so a mismatch with the fixture shows up as missing figures, not as an error here.
    state.setPolar(BusinessFixtures::polar(fields).value<PolarState>());
    return BusinessCardsLogic::revenue(&state, businessNow);
}

// Passes the same fixed noon as revenueOf, which lets the tests expect day names such as "Mon 2"
// in the bar tooltips.
AdSpendCardContent adSpendOf(const QVariantMap &fields)
{
    RevenueState state;
    state.setMetaAds(BusinessFixtures::metaAds(fields).value<MetaAdsState>());
    return BusinessCardsLogic::adSpend(&state, businessNow);
}

// Uses the present time, not businessNow, because the deployment's age is given to the fixture as
// minutes back from now: minutesAgo 5 has to come out as "5 minutes ago" on whatever day the test
// runs.
CloudflareCardContent cloudflareOf(const QVariantMap &fields)
{
    CloudflareFeatureState state;
    state.setCloudflare(BusinessFixtures::cloudflare(fields).value<CloudflareState>());
    return BusinessCardsLogic::cloudflare(&state, QDateTime::currentDateTimeUtc());
}

} // namespace

// Qt Test finds the private slots by name. The names and types in QFETCH have to match the columns
// added by the _data slot, which is checked when the test runs and not when it is compiled.
class tst_BusinessCardsLogic : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first test. The expected texts hold US thousands separators and English day
    // names, which would differ under the machine's own locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Amounts are whole numbers of cents. The fraction is dropped when it is zero (120000 gives
    // $1,200) and otherwise has two digits (1950 gives $19.50, not $19.5).
    void dollars_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("cents") << qint64(123456) << u"$1,234.56"_s;
        QTest::newRow("whole dollars") << qint64(120000) << u"$1,200"_s;
        // Below one dollar the whole part is still written, and the cents are padded: 5 becomes
        // $0.05.
        QTest::newRow("five cents") << qint64(5) << u"$0.05"_s;
        QTest::newRow("zero") << qint64(0) << u"$0"_s;
        QTest::newRow("19.50") << qint64(1950) << u"$19.50"_s;
    }
    void dollars()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        QCOMPARE(BusinessNumbers::dollars(cents), text);
    }

    // The line shows today minus yesterday, with symbol, text and tint all following the sign of
    // that difference.
    void revenueChangeLine_data()
    {
        QTest::addColumn<qint64>("today");
        QTest::addColumn<qint64>("yesterday");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tint");
        QTest::newRow("same") << qint64(1500) << qint64(1500) << u"equal"_s << u"Same"_s << u"secondary"_s;
        // 12000 - 10050 = 1950 cents, a rise of $19.50.
        QTest::newRow("rise") << qint64(12000) << qint64(10050) << u"arrow.up.right"_s << u"+$19.50"_s << u"green"_s;
        // 0 - 2500 = -2500 cents. The sign is U+2212, the true minus, in front of the dollar sign;
        // an ASCII hyphen would fail the comparison.
        QTest::newRow("fall") << qint64(0) << qint64(2500) << u"arrow.down.right"_s << u"\u2212$25"_s << u"orange"_s;
        // A yesterday of zero is an ordinary amount here: 700 - 0 gives +$7, with no special text
        // for a missing base.
        QTest::newRow("no yesterday") << qint64(700) << qint64(0) << u"arrow.up.right"_s << u"+$7"_s << u"green"_s;
    }
    void revenueChangeLine()
    {
        QFETCH(qint64, today);
        QFETCH(qint64, yesterday);
        QFETCH(QString, symbol);
        QFETCH(QString, text);
        QFETCH(QString, tint);
        // Goes through the whole card instead of a delta function, so the snapshot's route into
        // the change line is covered as well.
        const RevenueCardContent content = revenueOf({{u"connected"_s, true},
                                               {u"snapshot"_s, QVariantMap{{u"today"_s, today}, {u"yesterday"_s, yesterday}}}});
        const BusinessDelta delta = content.delta;
        QCOMPARE(delta.symbol, symbol);
        QCOMPARE(delta.text, text);
        QCOMPARE(delta.tint, tint);
        // Ties the tint's name to the colour that is drawn. A tint other than green or orange
        // expects white at 55 percent, and the alpha counts in the comparison.
        QCOMPARE(delta.color(), tint == u"green"_s ? QColor(u"#34C759"_s) : tint == u"orange"_s ? QColor(u"#FF9500"_s)
                                                                                             : QColor::fromRgbF(1, 1, 1, 0.55f));
    }

    // Heights scale to the largest value, which gets the full 14 passed by the test, and no bar
    // falls below 2, so a day without income still leaves a mark.
    void barHeights_data()
    {
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<QList<qreal>>("heights");
        QTest::newRow("empty") << QList<qint64>{} << QList<qreal>{};
        // With a peak of zero there is no proportion to take; the bars stay at the minimum of 2.
        QTest::newRow("all zero") << QList<qint64>{0, 0, 0} << QList<qreal>{2, 2, 2};
        QTest::newRow("peak of one") << QList<qint64>{1, 0} << QList<qreal>{14, 2};
        // The peak is 1000: 500 gives 14 * 500 / 1000 = 7, 100 gives 1.4 and is raised to 2, and
        // the negative day is raised to 2 too.
        QTest::newRow("proportion") << QList<qint64>{1000, 500, 100, -5} << QList<qreal>{14, 7, 2, 2};
    }
    void barHeights()
    {
        QFETCH(QList<qint64>, values);
        QFETCH(QList<qreal>, heights);
        QCOMPARE(BusinessCardsLogic::barHeights(values, 14), heights);
    }

    // The daily list runs from oldest to newest and its last entry is today, so with three entries
    // the bars stand for 2, 3 and 4 March.
    void revenueFigures()
    {
        const RevenueCardContent content = revenueOf(
            {{u"connected"_s, true},
             {u"snapshot"_s, QVariantMap{{u"today"_s, 12000}, {u"yesterday"_s, 10050}, {u"orders"_s, 0},
                                         {u"last7"_s, 123456}, {u"mrr"_s, 120000}, {u"subs"_s, 2},
                                         {u"daily"_s, QVariantList{0, 500, 1000}}}}});
        QCOMPARE(content.frame.view, BusinessFrameView::Data);
        // Comes from the snapshot's own "today" field (12000 cents). The last entry of "daily" is
        // deliberately different, 1000 cents, so a mix-up of the two sources would show.
        QCOMPARE(content.today, u"$120"_s);
        QCOMPARE(content.mrr, u"MRR $1,200"_s);
        // A count of zero is still written out; the orders are not left out of the line.
        QCOMPARE(content.counts, u"2 subs · 0 orders"_s);
        QCOMPARE(content.chartLabel, u"Last 7 days $1,234.56"_s);
        const QList<BusinessBar> bars = content.bars;
        QCOMPARE(bars.size(), 3);
        // The last bar is labelled "Today" in place of its day name, and its amount is daily[2],
        // 1000 cents.
        QCOMPARE(bars.at(2).tooltip, u"Today: $10"_s);
        QVERIFY(bars.at(2).today);
        QVERIFY(!bars.at(1).today);
        // One place before the last is one day before 4 March 2026: Tuesday the 3rd.
        QCOMPARE(bars.at(1).tooltip, u"Tue 3: $5"_s);
        // The value is 0, so the bar has the minimum height.
        QCOMPARE(bars.at(0).height, 2.0);
    }

    // The rows give no snapshot, so the frame cannot show data and has to pick between setup and
    // loading. Being connected decides the button's text, and the status, when there is one,
    // replaces the standard message.
    void frameChoosesItsView_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("status");
        QTest::addColumn<BusinessFrameView::View>("view");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        QTest::newRow("not connected") << false << false << QString() << BusinessFrameView::Setup
                                       << u"Connect Polar to see revenue."_s << u"Set up"_s;
        // Connected and busy without figures means loading. The message and button are filled in
        // even though the view is Loading.
        QTest::newRow("first load") << true << true << QString() << BusinessFrameView::Loading
                                    << u"Connect Polar to see revenue."_s << u"Settings"_s;
        // Connected but idle without figures goes back to the setup view, now with the status as
        // its message and "Settings" on the button, since the connection exists already.
        QTest::newRow("status") << true << false << u"Add a Polar access token in Settings."_s << BusinessFrameView::Setup
                                << u"Add a Polar access token in Settings."_s << u"Settings"_s;
    }
    void frameChoosesItsView()
    {
        QFETCH(bool, connected);
        QFETCH(bool, busy);
        QFETCH(QString, status);
        QFETCH(BusinessFrameView::View, view);
        QFETCH(QString, message);
        QFETCH(QString, button);
        const RevenueCardContent content = revenueOf({{u"connected"_s, connected}, {u"busy"_s, busy}, {u"status"_s, status}});
        QCOMPARE(content.frame.view, view);
        QCOMPARE(content.frame.message, message);
        QCOMPARE(content.frame.button, button);
        // The loading label does not depend on the view: it is expected in all three rows.
        QCOMPARE(content.frame.loadingLabel, u"Loading revenue\u2026"_s);
    }

    // Ad spend comes in as whole currency units with a fraction, unlike revenue's cents, and the
    // currency is that of the account whose ID equals accountID.
    void adSpendFigures()
    {
        // The explicit QVariant around the ID and currency pair keeps it a single element. A bare
        // nested list may be taken as a copy of the inner list, which would leave two strings
        // where one account is meant.
        const AdSpendCardContent content = adSpendOf(
            {{u"connected"_s, true},
             {u"accountID"_s, u"act_42"_s},
             {u"accounts"_s, QVariantList{QVariant(QVariantList{u"act_42"_s, u"EUR"_s})}},
             {u"snapshot"_s, QVariantMap{{u"today"_s, 12.5}, {u"yesterday"_s, 10.0}, {u"impressions"_s, 1234567},
                                         {u"clicks"_s, 12000}, {u"ctr"_s, 1.5}, {u"active"_s, 3},
                                         {u"daily"_s, QVariantList{0.0, 0.0, 12.5}}}}});
        QCOMPARE(content.frame.view, BusinessFrameView::Data);
        QCOMPARE(content.today, u"€12.50"_s);
        const BusinessDelta delta = content.delta;
        QCOMPARE(delta.text, u"+€2.50"_s);
        // A rise in spend is not coloured as good news: the tint stays secondary, where the same
        // rise in revenue is green.
        QCOMPARE(delta.tint, u"secondary"_s);
        QCOMPARE(content.impressions, u"1.2M impr."_s);
        QCOMPARE(content.clicks, u"12K clicks"_s);
        // The rate is already a percentage, so 1.5 is printed with two decimals and not multiplied
        // by 100.
        QCOMPARE(content.ctr, u"CTR 1.50%"_s);
        QCOMPARE(content.active, u"3 active"_s);
        // The three items are joined with two spaces. The number of active campaigns is kept
        // apart, in content.active.
        QCOMPARE(content.counts(), u"1.2M impr.  12K clicks  CTR 1.50%"_s);
        // Spend keeps its two decimals even at zero (€0.00), while BusinessNumbers::dollars
        // shortens zero to $0.
        QCOMPARE(content.bars.at(0).tooltip, u"Mon 2: €0.00"_s);
        // The address takes the number without its prefix: act_42 becomes act=42.
        QCOMPARE(content.link,
                 u"https://adsmanager.facebook.com/adsmanager/manage/campaigns?act=42"_s);
    }

    // 3.00 - 5.25 = -2.25, so the arrow points down while the tint stays secondary, as it does for
    // a rise. The snapshot has no ctr and no active count, and both texts must then be empty.
    void adSpendFallsAndLeavesOutMissingItems()
    {
        const AdSpendCardContent content = adSpendOf(
            {{u"connected"_s, true},
             {u"accountID"_s, u"act_42"_s},
             {u"accounts"_s, QVariantList{QVariant(QVariantList{u"act_42"_s, u"USD"_s})}},
             {u"snapshot"_s, QVariantMap{{u"today"_s, 3.0}, {u"yesterday"_s, 5.25}}}});
        const BusinessDelta delta = content.delta;
        QCOMPARE(delta.symbol, u"arrow.down.right"_s);
        QCOMPARE(delta.text, u"\u2212$2.25"_s);
        QCOMPARE(delta.tint, u"secondary"_s);
        QCOMPARE(content.ctr, QString());
        QCOMPARE(content.active, QString());
        QVERIFY(!content.counts().contains(u"CTR"_s));
        // A missing item takes its separator with it, so the line does not end in a space.
        QVERIFY(!content.counts().endsWith(u' '));
    }

    // A spend that is no number shows as unknown rather than as a made-up amount.
    void adSpendOfNoNumberIsUnknown()
    {
        // Feeds three kinds of unusable amount: NaN for today, a finite but far too large
        // yesterday, and an infinite day in the bars.
        const AdSpendCardContent content = adSpendOf(
            {{u"connected"_s, true},
             {u"accountID"_s, u"act_1"_s},
             {u"accounts"_s, QVariantList{QVariant(QVariantList{u"act_1"_s, u"USD"_s})}},
             {u"snapshot"_s, QVariantMap{{u"today"_s, std::numeric_limits<double>::quiet_NaN()},
                                         {u"yesterday"_s, 1e300},
                                         {u"daily"_s, QVariantList{std::numeric_limits<double>::infinity(), 1.0}}}}});
        QCOMPARE(content.today, u"—"_s);
        // A difference needs two known amounts, so the change line shows the dash as well.
        QCOMPARE(content.delta.text, u"—"_s);
        // The infinite day keeps its bar. Dropping it would shift the remaining days against their
        // dates.
        QCOMPARE(content.bars.size(), 2);
        // 1e300 is finite, but its cents do not fit in a qint64, whose limit is about 9.2e18, so
        // the result is no value at all.
        QCOMPARE(BusinessNumbers::cents(1e300), std::nullopt);
        // -0.005 is half a cent below zero and rounds away from zero to -1; truncation would give
        // 0.
        QCOMPARE(BusinessNumbers::cents(-0.005), std::optional<qint64>(-1));
        // 0.125 is exact in binary, so this is a true tie: 12.5 cents rounds up to 13, where
        // rounding to even would give 12.
        QCOMPARE(BusinessNumbers::cents(0.125), std::optional<qint64>(13));
    }

    // The chosen act_9 is not in the list of accounts, so its currency is unknown. The spend of
    // 1.0 in the snapshot must then stay hidden, and busy decides between loading and setup.
    void adSpendWithoutTheChosenAccountShowsNoFigures_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<BusinessFrameView::View>("view");
        QTest::newRow("loading") << true << BusinessFrameView::Loading;
        QTest::newRow("idle") << false << BusinessFrameView::Setup;
    }
    void adSpendWithoutTheChosenAccountShowsNoFigures()
    {
        QFETCH(bool, busy);
        QFETCH(BusinessFrameView::View, view);
        const AdSpendCardContent content = adSpendOf({{u"connected"_s, true},
                                               {u"busy"_s, busy},
                                               {u"accountID"_s, u"act_9"_s},
                                               {u"accounts"_s, QVariantList{QVariant(QVariantList{u"act_42"_s, u"USD"_s})}},
                                               {u"snapshot"_s, QVariantMap{{u"today"_s, 1.0}}}});
        QCOMPARE(content.frame.view, view);
        QVERIFY(content.today.isEmpty());
        QCOMPARE(content.frame.message, u"Connect Meta to see ad spend."_s);
    }

    // The deployment's status picks the mark, tint and label together. A row without a mark is one
    // still building, and the building flag is true for exactly those rows.
    void cloudflareDeployment_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<CloudflareTint::Tint>("tint");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("building");
        using T = CloudflareTint::Tint;
        QTest::newRow("success") << u"success"_s << u"checkmark.circle.fill"_s << T::Green << u"Live"_s << false;
        QTest::newRow("active") << u"active"_s << QString() << T::Secondary << u"Building"_s << true;
        // An idle deployment counts as building, the same as an active one.
        QTest::newRow("idle") << u"idle"_s << QString() << T::Secondary << u"Building"_s << true;
        QTest::newRow("failure") << u"failure"_s << u"xmark.octagon.fill"_s << T::Red << u"Failed"_s << false;
        QTest::newRow("canceled") << u"canceled"_s << u"minus.circle.fill"_s << T::Secondary << u"Canceled"_s << false;
        // Shares its mark and tint with "canceled"; the label alone tells the two apart.
        QTest::newRow("skipped") << u"skipped"_s << u"minus.circle.fill"_s << T::Secondary << u"Skipped"_s << false;
    }
    void cloudflareDeployment()
    {
        QFETCH(QString, status);
        QFETCH(QString, mark);
        QFETCH(CloudflareTint::Tint, tint);
        QFETCH(QString, label);
        QFETCH(bool, building);
        const CloudflareCardContent content = cloudflareOf({{u"connected"_s, true},
                                                  {u"project"_s, u"site"_s},
                                                  {u"deployment"_s, QVariantMap{{u"status"_s, status}, {u"minutesAgo"_s, 5}}}});
        QCOMPARE(content.mark, mark);
        QCOMPARE(content.markTint, tint);
        QCOMPARE(content.label, label);
        QCOMPARE(content.building, building);
        QCOMPARE(content.age, u"5 minutes ago"_s);
        // Without a commit message the project stands in, with no tooltip; no branch line.
        QCOMPARE(content.commit, u"site"_s);
        QCOMPARE(content.commitTooltip, QString());
        QCOMPARE(content.branch, QString());
    }

    // Only a web address of the deployment is opened; anything else, or none, opens the
    // project's dashboard page, its parts encoded.
    void cloudflareLink_data()
    {
        QTest::addColumn<QVariant>("url");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("link");
        QTest::newRow("own address") << QVariant(u"https://abc.site.pages.dev"_s) << u"a1"_s << u"site"_s
                                     << u"https://abc.site.pages.dev"_s;
        // An invalid QVariant stands for a deployment without an address; the test then leaves the
        // key out of the map.
        QTest::newRow("none") << QVariant() << u"a1"_s << u"site"_s << u"https://dash.cloudflare.com/a1/pages/view/site"_s;
        QTest::newRow("file scheme") << QVariant(u"file:///etc/passwd"_s) << u"a1"_s << u"site"_s
                                     << u"https://dash.cloudflare.com/a1/pages/view/site"_s;
        QTest::newRow("other handler") << QVariant(u"smb://host/share"_s) << u"a1"_s << u"site"_s
                                       << u"https://dash.cloudflare.com/a1/pages/view/site"_s;
        // The slash in the account becomes %2F, so "a/../b" stays one path segment instead of
        // climbing out of it. In the project the space, ? and # become %20, %3F and %23; left raw,
        // the last two would start a query and a fragment.
        QTest::newRow("encoded parts") << QVariant() << u"a/../b"_s << u"my site?x#y"_s
                                       << u"https://dash.cloudflare.com/a%2F..%2Fb/pages/view/my%20site%3Fx%23y"_s;
    }
    void cloudflareLink()
    {
        QFETCH(QVariant, url);
        QFETCH(QString, account);
        QFETCH(QString, project);
        QFETCH(QString, link);
        QVariantMap deployment{{u"status"_s, u"success"_s}, {u"message"_s, u"Fix the header"_s}, {u"branch"_s, u"main"_s}};
        // Keeps "no address" apart from an address that is present but empty.
        if (url.isValid())
            deployment.insert(u"url"_s, url);
        const CloudflareCardContent content = cloudflareOf(
            {{u"connected"_s, true}, {u"accountID"_s, account}, {u"project"_s, project}, {u"deployment"_s, deployment}});
        QCOMPARE(content.link, link);
        // With a commit message present, it is both the line and its tooltip, and the branch
        // appears.
        QCOMPARE(content.commit, u"Fix the header"_s);
        QCOMPARE(content.commitTooltip, u"Fix the header"_s);
        QCOMPARE(content.branch, u"main"_s);
    }

    // Two conditions are kept apart: no zone chosen asks for one, while a chosen zone without
    // traffic shows neither figures nor the prompt. The visitor delta is a plain count: 1500 -
    // 1200 gives +300.
    void cloudflareVisitors_data()
    {
        QTest::addColumn<QVariantMap>("traffic");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("hasTraffic");
        QTest::addColumn<bool>("zonePrompt");
        QTest::addColumn<QString>("visitors");
        QTest::addColumn<QString>("delta");
        QTest::newRow("same") << QVariantMap{{u"today"_s, 1200}, {u"yesterday"_s, 1200}} << u"z"_s << true << false
                              << u"1,200"_s << u"Same"_s;
        QTest::newRow("more") << QVariantMap{{u"today"_s, 1500}, {u"yesterday"_s, 1200}} << u"z"_s << true << false
                              << u"1,500"_s << u"+300"_s;
        QTest::newRow("no zone") << QVariantMap{} << QString() << false << true << QString() << QString();
        QTest::newRow("never loaded") << QVariantMap{} << u"z"_s << false << false << QString() << QString();
    }
    void cloudflareVisitors()
    {
        QFETCH(QVariantMap, traffic);
        QFETCH(QString, zone);
        QFETCH(bool, hasTraffic);
        QFETCH(bool, zonePrompt);
        QFETCH(QString, visitors);
        QFETCH(QString, delta);
        const CloudflareCardContent content = cloudflareOf({{u"connected"_s, true},
                                                  {u"zoneID"_s, zone},
                                                  {u"traffic"_s, traffic},
                                                  {u"deployment"_s, QVariantMap{{u"status"_s, u"success"_s}}}});
        QCOMPARE(content.hasTraffic, hasTraffic);
        QCOMPARE(content.zonePrompt, zonePrompt);
        QCOMPARE(content.visitors, visitors);
        // Without traffic the delta's text has to be empty too, not "Same", as two missing counts
        // are not two equal ones.
        QCOMPARE(content.delta.text, delta);
    }
};

} // namespace BusinessCardsLogicTest

// Starts a QCoreApplication without a GUI. That is enough because the tests handle plain values,
// QColor included, and create no window or item.
QTEST_GUILESS_MAIN(BusinessCardsLogicTest::tst_BusinessCardsLogic)
#include "tst_BusinessCardsLogic.moc"
