// The add-tester form on the stores feature with its App Store client on a loopback server: the
// group it preselects from "lastBetaGroupID", when the address counts as edited, and the send
// from idle through sending to a result.
#include "StoresFeatureHarness.h"

#include "CorvanePanelUI/Cards/Stores/AddTesterFormModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AddTesterFormTest {

namespace {

// The order carries meaning: g1 comes first, so it is the fallback choice, while g2 can only be
// preselected because it was remembered. The two outcomes therefore never look alike in these
// tests.
const QList<BetaGroup> testerFormGroups{BetaGroup{u"g1"_s, u"Friends"_s, false}, BetaGroup{u"g2"_s, u"Press"_s, false}};

/// A team with its key; the group used last, when given, in the settings.
StoresHarness testerFormModel(const std::optional<QString> &remembered = {})
{
    // The lambda holds its own copy of `remembered`. Without a value nothing is written, so the
    // key stays absent from the settings instead of holding an empty id.
    return StoresHarness([remembered](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
        if (remembered)
            factory.defaults().set(u"lastBetaGroupID"_s, *remembered);
    });
}

/// The beta groups of the team's app, as a team-access refresh leaves them.
void testerFormGroupsOn(StoresHarness &store, const QList<BetaGroup> &groups)
{
    // The state is copied, changed and set back whole, so the fields not named here keep the
    // values the harness gave them.
    StoreOpsState ops = store.state().storeOps();
    ops.betaGroups = groups;
    ops.betaAppName = u"Alpha"_s;
    store.state().setStoreOps(ops);
}

} // namespace

class tst_AddTesterForm : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the other test functions, so a missing key fixture shows
    // up as one clear failure and not as a series of refused requests.
    void initTestCase() { QVERIFY(!StoreFixtureKeys::shared().appStorePEM.isEmpty()); }

    // "chosen" is the group id expected right after begin(), and the same id is expected again
    // once the groups have been replaced.
    void preselectedGroup_data()
    {
        QTest::addColumn<QList<BetaGroup>>("groups");
        QTest::addColumn<std::optional<QString>>("remembered");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing remembered: the first group") << testerFormGroups << std::optional<QString>() << u"g1"_s;
        QTest::newRow("the group used last") << testerFormGroups << std::optional<QString>(u"g2"_s) << u"g2"_s;
        QTest::newRow("a group no longer listed: the first") << testerFormGroups << std::optional<QString>(u"gone"_s)
                                                             << u"g1"_s;
        // A remembered id counts only when a listed group has it, so with an empty list even g2
        // gives an empty choice.
        QTest::newRow("no groups: none") << QList<BetaGroup>() << std::optional<QString>(u"g2"_s) << u""_s;
    }
    // Follows the choice through three stages: what begin() preselects, what stays when the groups
    // change under an open form, and what picking by position does.
    void preselectedGroup()
    {
        QFETCH(QList<BetaGroup>, groups);
        QFETCH(std::optional<QString>, remembered);
        StoresHarness store = testerFormModel(remembered);
        testerFormGroupsOn(store, groups);
        AddTesterFormModel form;
        form.setStores(&store.stores());
        // The spy has to exist before begin(), which is what asks for the focus; attached later it
        // would miss the one signal counted below.
        QSignalSpy focus(&form, &AddTesterFormModel::focusEmail);
        form.begin();
        QTEST(form.groupID(), "chosen");
        QCOMPARE(focus.size(), 1);
        QStringList names;
        for (const BetaGroup &group : groups)
            names.append(group.name);
        QCOMPARE(form.groupNames(), names);
        // Works out the expected index from the chosen id instead of adding a column: g2 is at
        // place 1, and an id that is not in the list gives -1.
        const auto chosenGroup = std::find_if(groups.cbegin(), groups.cend(),
                                              [&](const BetaGroup &group) { return group.id == form.groupID(); });
        QCOMPARE(form.groupIndex(), chosenGroup == groups.cend() ? -1 : int(chosenGroup - groups.cbegin()));
        form.editEmail(u"new@example.com"_s);
        // The address is plausible here, so whether sending is possible depends on the group
        // alone.
        QCOMPARE(form.canSend(), !groups.isEmpty());
        // Groups that change while the form is open leave the choice alone.
        StoreOpsState ops = store.state().storeOps();
        // The new list shares no id with the old one. The form therefore keeps an id that is no
        // longer listed until the user picks again.
        ops.betaGroups = {BetaGroup{u"g9"_s, u"Later"_s, false}};
        store.state().setStoreOps(ops);
        QTEST(form.groupID(), "chosen");
        // The names follow the state; the group picked by its place is the one listed there.
        QCOMPARE(form.groupNames(), QStringList{u"Later"_s});
        form.chooseGroup(0);
        QCOMPARE(form.groupID(), u"g9"_s);
        // Place 1 is past the end of a list with one group. Such an index is ignored and g9 stays
        // chosen.
        form.chooseGroup(1);
        QCOMPARE(form.groupID(), u"g9"_s);
    }

    // Each address breaks one rule only, except the last, which shows that a space and a tab
    // around an address do not count against it.
    void addressChecks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("plausible");
        QTest::newRow("no dot after the at sign") << u"ann@example"_s << false;
        QTest::newRow("space inside") << u"ann smith@example.com"_s << false;
        QTest::newRow("two at signs") << u"ann@@example.com"_s << false;
        QTest::newRow("nothing before the at sign") << u"@example.com"_s << false;
        QTest::newRow("spaces around are trimmed") << u"  ann@example.com\t"_s << true;
    }
    // Separates two judgements of the address: whether it can be sent is known with each edit,
    // while the hint waits until the field is left.
    void addressChecks()
    {
        QFETCH(QString, address);
        QFETCH(bool, plausible);
        StoresHarness store = testerFormModel();
        testerFormGroupsOn(store, testerFormGroups);
        AddTesterFormModel form;
        form.setStores(&store.stores());
        form.begin();

        // Leaving an empty field marks nothing.
        form.leaveEmail();
        QVERIFY(!form.emailEdited());
        form.editEmail(address);
        // A group is preselected by begin(), so the address is the only thing that can hold
        // sending back here.
        QCOMPARE(form.canSend(), plausible);
        QVERIFY(!form.showsHint());
        form.leaveEmail();
        QVERIFY(form.emailEdited());
        // The hint needs both an edited mark and an implausible address; a plausible one is marked
        // as edited too but shows no hint.
        QCOMPARE(form.showsHint(), !plausible);
    }

    // The status is what the loopback server answers with, so the same steps lead to success with
    // 201 and to failure with 403.
    void send_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<AddTesterFormModel::Result>("result");
        QTest::addColumn<QString>("text");
        // The message names the address without the spaces that send() types around it.
        QTest::newRow("invited") << 201 << AddTesterFormModel::Result::Sent
                                 << u"Invited ann@example.com. Apple emails them a TestFlight invite."_s;
        QTest::newRow("refused") << 403 << AddTesterFormModel::Result::Failed
                                 << u"Couldn't add the tester. Check the key has the Admin or App Manager role, then try again."_s;
    }
    // Takes one form through a whole send and then checks what it keeps, what it clears and what a
    // later form inherits.
    void send()
    {
        QFETCH(int, status);
        QFETCH(AddTesterFormModel::Result, result);
        StoresHarness store = testerFormModel();
        testerFormGroupsOn(store, testerFormGroups);
        // The answer has to be in place before the form sends, or the request would meet a server
        // without this route.
        store.server.route("POST", u"/v1/betaTesters"_s, LoopbackResponse::json("{}", status));
        AddTesterFormModel form;
        form.setStores(&store.stores());
        form.begin();
        // Picks the group that is not the fallback. If g1 were used, the new form at the end would
        // offer it even with nothing remembered.
        form.setGroupID(u"g2"_s);
        form.editEmail(u" ann@example.com "_s);
        form.setFirstName(u" Ann "_s);
        // Created after begin(), so the focus request made on opening is not counted and only one
        // that follows the send is.
        QSignalSpy focus(&form, &AddTesterFormModel::focusEmail);

        // Return in the address field sends.
        form.submitEmail();
        // These checks rely on no event loop having run since the send: the answer can only be
        // handled once QTRY_VERIFY below starts processing events.
        QVERIFY(form.sending());
        QVERIFY(!form.canSend());
        // The group is remembered before the outcome is known.
        QCOMPARE(store.stores().access()->lastBetaGroupID(), u"g2"_s);
        QTRY_VERIFY(!form.sending());
        QTEST(form.result(), "result");
        QTEST(form.resultText(), "text");
        QVERIFY(store.targets().contains(u"POST /v1/betaTesters"_s));
        // The quotes in the searched text matter: "\"Ann\"" matches only if the spaces around the
        // typed name were removed before sending.
        const LoopbackRequest sent = store.server.requests().constLast();
        QVERIFY(sent.body.contains("\"ann@example.com\""));
        QVERIFY(sent.body.contains("\"Ann\""));

        // Success clears the address, the name and the edited mark and asks for the focus, ready
        // for another tester. Failure keeps the text as typed, spaces included, so the user can
        // try again. The group stays in both cases.
        const bool invited = result == AddTesterFormModel::Result::Sent;
        QCOMPARE(form.email(), invited ? QString() : u" ann@example.com "_s);
        QCOMPARE(form.firstName(), invited ? QString() : u" Ann "_s);
        QCOMPARE(form.emailEdited(), !invited);
        QCOMPARE(form.groupID(), u"g2"_s);
        QCOMPARE(focus.size(), invited ? 1 : 0);

        // The next keystroke in the address field takes the result line away.
        form.editEmail(u"b"_s);
        QCOMPARE(form.result(), AddTesterFormModel::Result::None);

        // A new form offers the group used last.
        AddTesterFormModel next;
        // The new form shares only the stores with the old one, so g2 can reach it only through
        // what the send remembered there.
        next.setStores(&store.stores());
        next.begin();
        QCOMPARE(next.groupID(), u"g2"_s);
    }

    // The request belongs to the stores and not to the form, so it outlives the form that started
    // it; its result must not appear in another form.
    void anOlderFormsOutcomeStaysThere()
    {
        StoresHarness store = testerFormModel();
        testerFormGroupsOn(store, testerFormGroups);
        store.server.route("POST", u"/v1/betaTesters"_s, LoopbackResponse::json("{}", 201));
        // Held by pointer so that the form can be destroyed in the middle of the test while the
        // stores live on.
        auto first = std::make_unique<AddTesterFormModel>();
        first->setStores(&store.stores());
        first->begin();
        first->editEmail(u"ann@example.com"_s);
        first->send();
        first.reset(); // the popover closed while sending
        AddTesterFormModel second;
        second.setStores(&store.stores());
        second.begin();
        // Waiting for the invite to show in the shared state proves that the request has finished.
        // Without this the checks below could pass merely because nothing had arrived yet.
        QTRY_VERIFY(!store.state().storeTesterInvite().isEmpty());
        QCOMPARE(second.result(), AddTesterFormModel::Result::None);
        QVERIFY(!second.sending());
    }
};

} // namespace AddTesterFormTest

QTEST_MAIN(AddTesterFormTest::tst_AddTesterForm)
#include "tst_AddTesterForm.moc"
