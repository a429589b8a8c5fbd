/*
 * Checks how stored uptime readings become the card's rows, summary and badges. Maps of fields go
 * through the fixtures into an UptimeState, and UptimeCardLogic::card() turns that state and a
 * fixed moment into the content compared here. The later part drives UptimeCardModel over a live
 * feature state and expects the same content from it. The fixed moment keeps the results
 * independent of the day the tests run.
 */
#include "CorvanePanelUI/Cards/Uptime/UptimeCardLogic.h"
#include "CorvanePanelUI/Cards/Uptime/UptimeCardModel.h"

#include "WorkCardsFixtures.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace UptimeCardLogicTest {

namespace {

// Builds one site's fields for the fixture. The address is inserted last, so it replaces any
// "site" key that came in with the extra fields. With no extra fields the site counts as not yet
// checked.
QVariantMap site(const QString &address, const QVariantMap &more = {})
{
    QVariantMap fields = more;
    fields.insert(u"site"_s, address);
    return fields;
}

} // namespace

class tst_UptimeCardLogic : public QObject
{
    Q_OBJECT

private slots:
    // Trouble first: down, certificate due within 14 days (expired too), healthy, unchecked;
    // the order added within each.
    void rowOrder()
    {
        // The sites go in deliberately out of order. Certificate days also disagree with the
        // expected order inside a group: 10 is stored before -1, so sorting by days would put the
        // expired site first and fail.
        const UptimeState uptime = WorkCardsFixtures::uptimeState(
            {site(u"https://unchecked.dev"_s), site(u"https://healthy.dev"_s, {{u"up"_s, true}, {u"certDays"_s, 40}}),
             site(u"https://down1.dev"_s, {{u"up"_s, false}}), site(u"https://ten.dev"_s, {{u"up"_s, true}, {u"certDays"_s, 10}}),
             site(u"https://expired.dev"_s, {{u"up"_s, true}, {u"certDays"_s, -1}}),
             site(u"https://down2.dev"_s, {{u"up"_s, false}, {u"certDays"_s, 30}})});
        // The two down sites lead, then those with 10 and -1 days, then the one with 40, then the
        // unchecked one. The 30 days on the second down site change nothing, because being down
        // decides first.
        QCOMPARE(UptimeCardLogic::sortedSites(uptime, WorkCardsFixtures::now()),
                 (QList<QString>{u"https://down1.dev"_s, u"https://down2.dev"_s, u"https://ten.dev"_s, u"https://expired.dev"_s,
                                 u"https://healthy.dev"_s, u"https://unchecked.dev"_s}));
        const UptimeCardContent card = UptimeCardLogic::card(uptime, WorkCardsFixtures::now());
        QCOMPARE(card.downCount, 2);
        QCOMPARE(card.body, UptimeKinds::Data);
        const UptimeCardSummary summary = card.summary;
        QCOMPARE(summary.headline, u"2 down"_s);
        QCOMPARE(summary.symbol, u"exclamationmark.octagon.fill"_s);
        QCOMPARE(summary.sites, u"6 sites"_s);
        // The smallest days over every checked site, down ones included.
        QCOMPARE(summary.badge.title, u"Expired"_s);
        // The unchecked site sorts last, so the last row shows what a site without a reading looks
        // like: a waiting text, a neutral dot and no certificate badge. Its help still gives the
        // full address.
        const UptimeSiteRow last = card.rows.last();
        QCOMPARE(last.detail, u"Checking…"_s);
        QCOMPARE(last.dot, UptimeKinds::Secondary);
        QCOMPARE(last.help, u"https://unchecked.dev"_s);
        QVERIFY(!last.badge.shown);
    }

    void rowTexts_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<UptimeKinds::Tint>("dot");
        using K = UptimeKinds::Tint;
        // The dot turns yellow only above 2000 ms, so 2000 itself is still green. Without a
        // latency the detail falls back to the HTTP status, and a missing status reads as 0.
        QTest::newRow("2000 ms") << site(u"https://a.dev"_s, {{u"up"_s, true}, {u"latency"_s, 2000}}) << u"2000 ms"_s << K::Green;
        QTest::newRow("2001 ms") << site(u"https://a.dev"_s, {{u"up"_s, true}, {u"latency"_s, 2001}}) << u"2001 ms"_s << K::Yellow;
        QTest::newRow("status only") << site(u"https://a.dev"_s, {{u"up"_s, true}, {u"status"_s, 204}}) << u"HTTP 204"_s << K::Green;
        QTest::newRow("no status") << site(u"https://a.dev"_s, {{u"up"_s, true}}) << u"HTTP 0"_s << K::Green;
        // For a site that is down the stored error is the detail; "Unreachable" stands in when
        // there is none.
        QTest::newRow("down with error") << site(u"https://a.dev"_s, {{u"up"_s, false}, {u"error"_s, u"HTTP 503"_s}}) << u"HTTP 503"_s << K::Red;
        QTest::newRow("down") << site(u"https://a.dev"_s, {{u"up"_s, false}}) << u"Unreachable"_s << K::Red;
    }
    void rowTexts()
    {
        QFETCH(QVariantMap, fields);
        const UptimeSiteRow row =
            UptimeCardLogic::card(WorkCardsFixtures::uptimeState({fields}), WorkCardsFixtures::now()).rows.first();
        QTEST(row.detail, "detail");
        QTEST(row.dot, "dot");
        // The name drops the scheme from the address, and the accessible text joins name and
        // detail, as in "a.dev, 2000 ms".
        QCOMPARE(row.name, u"a.dev"_s);
        QCOMPARE(row.accessible, u"a.dev, "_s + row.detail);
    }

    // Rows sit on both sides of each limit. Below 0 days the title is "Expired"; from 0 to 3 the
    // days are shown but the warning symbol and red stay. From 4 to 14 the plain lock is orange,
    // and at 15 it turns secondary.
    void certificateBadge_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<UptimeKinds::Tint>("tint");
        const QString warning = u"lock.trianglebadge.exclamationmark.fill"_s;
        using K = UptimeKinds::Tint;
        QTest::newRow("-1") << -1 << u"Expired"_s << warning << K::Red;
        QTest::newRow("0") << 0 << u"0d"_s << warning << K::Red;
        QTest::newRow("3") << 3 << u"3d"_s << warning << K::Red;
        QTest::newRow("4") << 4 << u"4d"_s << u"lock.fill"_s << K::Orange;
        QTest::newRow("14") << 14 << u"14d"_s << u"lock.fill"_s << K::Orange;
        QTest::newRow("15") << 15 << u"15d"_s << u"lock.fill"_s << K::Secondary;
    }
    void certificateBadge()
    {
        QFETCH(int, days);
        const UptimeState uptime = WorkCardsFixtures::uptimeState({site(u"https://a.dev"_s, {{u"up"_s, true}, {u"certDays"_s, days}})});
        const UptimeCertBadge badge = UptimeCardLogic::card(uptime, WorkCardsFixtures::now()).rows.first().badge;
        QTEST(badge.title, "title");
        QTEST(badge.symbol, "symbol");
        QTEST(badge.tint, "tint");
    }

    void contentStates()
    {
        QCOMPARE(UptimeCardLogic::card(UptimeState(), WorkCardsFixtures::now()).body, UptimeKinds::Empty);
        // A stored site without any reading means the card is loading, whereas a state with no
        // sites at all is empty.
        const UptimeState unchecked = WorkCardsFixtures::uptimeState({site(u"https://a.dev"_s)});
        QCOMPARE(UptimeCardLogic::card(unchecked, WorkCardsFixtures::now()).body, UptimeKinds::Loading);
        const UptimeState up = WorkCardsFixtures::uptimeState({site(u"https://a.dev"_s, {{u"up"_s, true}})});
        const UptimeCardSummary summary = UptimeCardLogic::card(up, WorkCardsFixtures::now()).summary;
        QCOMPARE(summary.headline, u"All up"_s);
        // The site is up but carries no certificate days, so the summary has nothing to show in a
        // badge.
        QVERIFY(!summary.badge.shown);
    }

    // Both sides must be under their limit for the compact form: 200x100 fails on width alone and
    // 150x150 on height alone.
    void compactBelow200By150_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<bool>("compact");
        QTest::newRow("199x149") << 199.0 << 149.0 << true;
        QTest::newRow("200x100") << 200.0 << 100.0 << false;
        QTest::newRow("150x150") << 150.0 << 150.0 << false;
    }
    void compactBelow200By150()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QTEST(UptimeCardLogic::compact(width, height), "compact");
    }

    // The card's model over the feature's state: the card at its moment, the compact choice
    // for its size, and a new reading followed.
    void modelFollowsTheState()
    {
        // Declared before the model that holds a pointer to it, so it is destroyed after the
        // model.
        UptimeFeatureState state;
        UptimeCardModel model;
        model.setState(&state);
        model.setNow(WorkCardsFixtures::now());
        model.setWidth(199);
        model.setHeight(149);
        QVERIFY(model.compact());
        QCOMPARE(model.content().body, UptimeKinds::Empty);
        // The spy starts after the setters above, so its count covers just the one change to the
        // state.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        state.setUptime(WorkCardsFixtures::uptimeState({site(u"https://a.dev"_s, {{u"up"_s, false}})}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.content(), UptimeCardLogic::card(state.uptime(), WorkCardsFixtures::now()));
        QCOMPARE(model.content().body, UptimeKinds::Data);
        QCOMPARE(model.content().downCount, 1);
        // Width alone ends the compact form here, as the height is still 149.
        model.setWidth(200);
        QVERIFY(!model.compact());
    }

    void copyPutsTheStoredAddress()
    {
        // The path stays in the copied text, unlike a shortened display name.
        UptimeCardLogic::copy(u"https://a.dev/status"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"https://a.dev/status"_s);
    }
};

} // namespace UptimeCardLogicTest

QTEST_MAIN(UptimeCardLogicTest::tst_UptimeCardLogic)
#include "tst_UptimeCardLogic.moc"
