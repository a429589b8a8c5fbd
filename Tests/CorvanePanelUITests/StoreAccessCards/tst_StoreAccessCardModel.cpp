// The access card's lines and content from the state its view reads, and what a click on a
// line asks for.
#include "CorvanePanelUI/Cards/Stores/StoreAccessCardModel.h"
#include "StoresFeatureFixture.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreAccessCardModelTest {

namespace {

/// `active` members who are not pending, the first `admins` of them admins, then `invited`
/// pending ones.
TeamRoster accessLogicRoster(int active, int admins, int invited)
{
    // Admins are taken from the front of the active members, so a roster of (10, 2, 3) has 13
    // members: numbers 0 and 1 are admins, 2 to 9 are plain, and three more are pending. More
    // admins than active members would simply make each active one an admin.
    QList<TeamMember> members;
    for (int i = 0; i < active; ++i)
        members.append(TeamMember{u"Member %1"_s.arg(i), u"m%1@example.com"_s.arg(i), {}, i < admins, false});
    for (int i = 0; i < invited; ++i)
        members.append(TeamMember{u"Invitee %1"_s.arg(i), u"i%1@example.com"_s.arg(i), {}, false, true});
    return TeamRoster(members);
}

// The tests need the account only to exist, since a card without one shows its setup content
// instead of lines. No request is made with it.
ASCAccount accessLogicTeam()
{
    return ASCAccount::make(u"Team"_s, u"issuer"_s, u"KEY"_s);
}

} // namespace

class tst_StoreAccessCardModel : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a roster and a problem, either of which may be absent, with the complete line
    // the card should build from them.
    void appStoreLine_data()
    {
        QTest::addColumn<std::optional<TeamRoster>>("roster");
        QTest::addColumn<std::optional<QString>>("problem");
        QTest::addColumn<StoreAccessLineContent>("expected");
        // Takes only the parts that differ between rows; the store, its label and its symbol are
        // the same for each App Store line. The parameters follow the order of the fields they
        // fill.
        const auto line = [](bool hasRoster, const QString &count, const QString &word, const QString &detail,
                             const QString &problem, const QString &spoken, const QString &hint, bool opens) {
            return StoreAccessLineContent{.store = u"appStore"_s,
                                          .label = u"App Store"_s,
                                          .symbol = symbol(StoreKind::appStore),
                                          .hasRoster = hasRoster,
                                          .count = count,
                                          .word = word,
                                          .detail = detail,
                                          .problem = problem,
                                          .accessibleName = spoken,
                                          .hint = hint,
                                          .opensRoster = opens};
        };
        const QString shows = u"Shows everyone with access"_s;
        const QString fixes = u"Opens settings to fix access"_s;
        QTest::newRow("one active member: person, but 1 people when spoken")
            << std::optional(accessLogicRoster(1, 0, 0)) << std::optional<QString>()
            << line(true, u"1"_s, u"person"_s, u""_s, u""_s, u"App Store, 1 people"_s, shows, true);
        // The 13 members of this roster are counted as 10 people, because pending ones appear only
        // as invited. The parts are joined by a middle dot on screen and by commas in the spoken
        // name.
        QTest::newRow("two admins and three invitations")
            << std::optional(accessLogicRoster(10, 2, 3)) << std::optional<QString>()
            << line(true, u"10"_s, u"people"_s, u"2 admins \u00B7 3 invited"_s, u""_s,
                    u"App Store, 10 people, 2 admins, 3 invited"_s, shows, true);
        QTest::newRow("roster without members opens the settings")
            << std::optional(TeamRoster{}) << std::optional<QString>()
            << line(true, u"0"_s, u"people"_s, u""_s, u""_s, u"App Store, 0 people"_s, shows, false);
        // A held roster wins over the problem: the line keeps its counts, leaves its problem field
        // empty and still opens the roster. Only the end of the spoken name tells of the failure.
        QTest::newRow("failed refresh over an earlier roster")
            << std::optional(accessLogicRoster(3, 1, 0)) << std::optional<QString>(u"Needs an Admin key"_s)
            << line(true, u"3"_s, u"people"_s, u"1 admins"_s, u""_s, u"App Store, 3 people, 1 admins, couldn't refresh"_s,
                    shows, true);
        // Without a roster the reason takes the place of the counts, both on screen and in the
        // spoken name, and a click leads to the settings.
        QTest::newRow("no roster: the model's reason")
            << std::optional<TeamRoster>() << std::optional<QString>(u"Needs an Admin key"_s)
            << line(false, u"0"_s, u""_s, u""_s, u"Needs an Admin key"_s, u"App Store, Needs an Admin key"_s, fixes, false);
        // Covers the state before a first refresh, where there is neither data nor a failure; a
        // fixed text keeps the line from being blank.
        QTest::newRow("no roster and no reason: not loaded")
            << std::optional<TeamRoster>() << std::optional<QString>()
            << line(false, u"0"_s, u""_s, u""_s, u"Not loaded"_s, u"App Store, Not loaded"_s, fixes, false);
    }
    // Builds the state, attaches the card to it, compares the one line as a whole and then clicks
    // it.
    void appStoreLine()
    {
        QFETCH(std::optional<TeamRoster>, roster);
        QFETCH(std::optional<QString>, problem);
        QFETCH(StoreAccessLineContent, expected);
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        // The account is what makes the card list an App Store line at all; the roster alone would
        // not.
        state.setAscAccounts({accessLogicTeam()});
        StoreOpsState ops;
        ops.ascRoster = roster;
        ops.ascAccessProblem = problem;
        state.setStoreOps(ops);
        // The card is attached after the state is filled, so this checks what it reads on
        // attaching and not how it follows later changes.
        StoreAccessCardModel logic;
        logic.setStores(fixture.feature());

        QCOMPARE(logic.content(), StoreAccessCardModel::Content::Lines);
        QCOMPARE(logic.lines().size(), 1);
        QCOMPARE(logic.lines().constFirst(), expected);
        // Stale means only that a problem is recorded. It is true with an older roster on show and
        // equally with none.
        QCOMPARE(logic.stale(), problem.has_value());

        // A click opens the roster only when it has members; otherwise the module's settings.
        QSignalSpy settings(fixture.requests(), &FeatureRequests::moduleSettingsRequested);
        // The return value tells the caller to open the roster. When it is false, the card itself
        // has already asked for the module's settings, so exactly one of the two happens for a
        // click.
        QCOMPARE(logic.activate(u"appStore"_s), expected.opensRoster);
        QCOMPARE(settings.size(), expected.opensRoster ? 0 : 1);
        if (!settings.isEmpty())
            QCOMPARE(settings.constFirst().constFirst().toString(), u"storeAccess"_s);
    }

    // The first five columns switch parts of the state on; the last three are what the card should
    // make of the combination.
    void content_data()
    {
        QTest::addColumn<bool>("appStore");
        QTest::addColumn<bool>("googlePlay");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("roster");
        QTest::addColumn<bool>("groups");
        QTest::addColumn<StoreAccessCardModel::Content>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("addTester");
        QTest::newRow("nothing connected") << false << false << false << false << false << StoreAccessCardModel::Content::Setup << QStringList() << false;
        // The add-tester button depends on beta groups being known and not on a connected account,
        // so it shows here even beside the setup content.
        QTest::newRow("groups known though nothing is connected")
            << false << false << false << false << true << StoreAccessCardModel::Content::Setup << QStringList() << true;
        // The lines are already built while the card shows its loading content, one for each
        // connected store and App Store first.
        QTest::newRow("first load") << true << true << true << false << false << StoreAccessCardModel::Content::Loading
                                    << QStringList{u"appStore"_s, u"googlePlay"_s} << false;
        // Being busy leads to the loading content only while there is nothing to show. With a
        // roster held the lines stay during a refresh.
        QTest::newRow("refresh over a held roster") << true << false << true << true << true << StoreAccessCardModel::Content::Lines
                                                    << QStringList{u"appStore"_s} << true;
        // Neither busy nor holding a roster: a connected store is enough for the lines to show.
        QTest::newRow("only Google Play") << false << true << false << false << false << StoreAccessCardModel::Content::Lines
                                          << QStringList{u"googlePlay"_s} << false;
    }
    // Switches on just the parts its row names; whatever is left out keeps the default of a fresh
    // state.
    void content()
    {
        QFETCH(bool, appStore);
        QFETCH(bool, googlePlay);
        QFETCH(bool, busy);
        QFETCH(bool, roster);
        QFETCH(bool, groups);
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        if (appStore)
            state.setAscAccounts({accessLogicTeam()});
        if (googlePlay)
            state.setGpAccounts({GooglePlayAccount::make(u"Play"_s, {})});
        StoreOpsState ops;
        ops.accessBusy = busy;
        if (roster)
            ops.ascRoster = accessLogicRoster(2, 1, 0);
        if (groups)
            ops.betaGroups = {BetaGroup{u"g1"_s, u"External"_s, false}};
        state.setStoreOps(ops);
        StoreAccessCardModel logic;
        logic.setStores(fixture.feature());

        QTEST(logic.content(), "content");
        // Only the store of each line is compared, in order; the text of the lines is covered by
        // appStoreLine().
        QStringList stores;
        for (const StoreAccessLineContent &line : logic.lines())
            stores.append(line.store);
        QTEST(stores, "lines");
        QTEST(logic.showsAddTester(), "addTester");
        QCOMPARE(logic.connected(), appStore || googlePlay);
        QCOMPARE(logic.busy(), busy);
    }

    // Two facts decide the text: whether a refresh time is known, and whether the last attempt
    // left a problem.
    void refreshHelp_data()
    {
        QTest::addColumn<bool>("updated");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<QString>("help");
        QTest::newRow("never refreshed") << false << false << u"Refresh"_s;
        // With no earlier refresh there is no age to report, so a failure alone does not change
        // the text.
        QTest::newRow("never refreshed, failed") << false << true << u"Refresh"_s;
        QTest::newRow("refreshed") << true << false << u"Updated 5 minutes ago"_s;
        QTest::newRow("failed after a refresh") << true << true << u"Couldn't refresh. Showing data from 5 minutes ago."_s;
    }
    void refreshHelp()
    {
        QFETCH(bool, updated);
        QFETCH(bool, stale);
        // The expected texts are English, so the default locale is set here and does not depend on
        // the machine that runs the test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A fixed time takes the place of the clock. With the update 300 seconds earlier the age
        // is exactly 5 minutes, however slowly the test runs.
        const QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        state.setAscAccounts({accessLogicTeam()});
        StoreOpsState ops;
        if (updated)
            ops.accessUpdatedAt = now.addSecs(-300);
        if (stale)
            ops.ascAccessProblem = u"Needs an Admin key"_s;
        state.setStoreOps(ops);
        StoreAccessCardModel logic;
        logic.setStores(fixture.feature());
        // Without this the age would be measured from a time the test does not control.
        logic.setNow(now);
        QTEST(logic.refreshHelp(), "help");
    }
};

} // namespace StoreAccessCardModelTest

// The card model is tested without its view, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(StoreAccessCardModelTest::tst_StoreAccessCardModel)
#include "tst_StoreAccessCardModel.moc"
