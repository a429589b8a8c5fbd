/*
 * Builds store-operations states by hand and checks what the release control card makes of them:
 * its rows, what it shows when there are none, its questions and what a confirmed question calls.
 * Row and content tests read the state directly through cardOf() and contentOf(). Question tests
 * attach a view model to the feature and watch the calls its fixture records. Each test that needs
 * a state starts with a plain QObject owner; releaseLogicState() hangs the fixture on it and
 * releaseLogicModel() finds it there, so the state has to be made first.
 */
#include "CorvanePanelUI/Cards/Stores/ReleaseControlCardModel.h"

#include "StoresFeatureFixture.h"

#include "AsyncTestSupport.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ReleaseControlCardModelTest {

namespace {

/// The state of a stores feature fixture made as a child of `parent`, holding the release shown.
StoresState *releaseLogicState(QObject *parent, std::optional<PlayRollout> rollout,
                               std::optional<ASCPhasedRelease> phased, bool connected = true)
{
    // The fixture belongs to `parent` and the state comes from the fixture, so the returned
    // pointer is good only while the parent lives.
    StoresState *state = (new StoresFeatureFixture({}, parent))->state();
    // A Google Play account is what makes the card count as connected; without one it asks for
    // set-up.
    if (connected)
        state->setGpAccounts({GooglePlayAccount{QUuid::createUuid(), u"Play"_s, {u"com.example.app"_s}}});
    StoreOpsState ops;
    ops.playRollout = std::move(rollout);
    ops.phasedRelease = std::move(phased);
    // The state counts as refreshed before. A test for the very first refresh has to clear this
    // time itself.
    ops.releaseUpdatedAt = QDateTime::currentDateTimeUtc();
    state->setStoreOps(ops);
    return state;
}

// Two version codes, so the question texts have to join them: "build 41, 42".
PlayRollout releaseLogicRollout(GPReleaseStatus status, std::optional<double> fraction)
{
    return PlayRollout{u"com.example.app"_s, {u"41"_s, u"42"_s}, status, fraction};
}

ASCPhasedRelease releaseLogicPhased(ASCPhasedReleaseState state, std::optional<qint64> day)
{
    return ASCPhasedRelease{u"p1"_s, u"2.4"_s, state, day};
}

/// The menu as "title" lines, "—" for a divider and "!" after a destructive entry.
QStringList releaseLogicMenu(const ReleaseControlRow &row)
{
    // Flattening the menu lets one list comparison cover order, titles, dividers and the
    // destructive mark together.
    QStringList lines;
    for (const ReleaseControlMenuEntry &entry : row.menu) {
        if (entry.divider)
            lines.append(u"—"_s);
        else
            lines.append(entry.title + (entry.destructive ? u"!"_s : QString()));
    }
    return lines;
}

} // namespace

/// The release control card's rows, content and questions from the store-operations state,
/// and the view model following the feature it is given.
class tst_ReleaseControlCardModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls each _data slot first and then runs its namesake once per row.
    // followsTheFeature() has no table and runs once.
    void playRow_data();
    void playRow();
    void phasedRow_data();
    void phasedRow();
    void content_data();
    void content();
    void question_data();
    void question();
    void nothingToAskAbout_data();
    void nothingToAskAbout();
    void percent_data();
    void percent();
    void followsTheFeature();
};

using Content = ReleaseControlCardModel::Content;

/// The view model on the feature of the fixture that holds `state`.
std::unique_ptr<ReleaseControlCardModel> releaseLogicModel(QObject &owner)
{
    // The owner must already hold the fixture from releaseLogicState(), because the result of
    // findChild() is used without a check.
    auto model = std::make_unique<ReleaseControlCardModel>();
    model->setStores(owner.findChild<StoresFeatureFixture *>()->feature());
    return model;
}

void tst_ReleaseControlCardModel::playRow_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("fraction"); // below 0: none
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<double>("bar");
    QTest::addColumn<bool>("halted");
    QTest::addColumn<QString>("pill");
    QTest::addColumn<QStringList>("menu");
    // The end of the menu shared by the rows that are rolling out; any raises come before it.
    const QStringList tail{u"Release to everyone"_s, u"—"_s, u"Halt rollout!"_s};
    // The steps are 10, 20 and 50%. From 5% all three are offered in the menu, and the pill takes
    // the lowest.
    QTest::newRow("rolling out at 5%") << int(GPReleaseStatus::inProgress) << 0.05 << u"Play 5%"_s << u"Rolling out"_s
                                       << 0.05 << false << u"To 10%"_s
                                       << (QStringList{u"Increase to 10%"_s, u"Increase to 20%"_s, u"Increase to 50%"_s} + tail);
    // A step has to lie above the current share, so at exactly 0.1 the 10% entry is gone and the
    // pill moves on to 20%.
    QTest::newRow("at exactly 10% the next step is 20%")
        << int(GPReleaseStatus::inProgress) << 0.1 << u"Play 10%"_s << u"Rolling out"_s << 0.1 << false << u"To 20%"_s
        << (QStringList{u"Increase to 20%"_s, u"Increase to 50%"_s} + tail);
    // No step lies above 50%, so the pill disappears, while releasing to everyone and halting
    // remain in the menu.
    QTest::newRow("at 50% no raise") << int(GPReleaseStatus::inProgress) << 0.5 << u"Play 50%"_s << u"Rolling out"_s << 0.5
                                     << false << QString() << tail;
    // The -1 becomes a missing share in playRow(), and a missing share counts as the whole
    // audience: 100% and a full bar.
    QTest::newRow("without a share: everyone, no raise")
        << int(GPReleaseStatus::inProgress) << -1.0 << u"Play 100%"_s << u"Rolling out"_s << 1.0 << false << QString() << tail;
    // Resuming keeps the share the rollout was halted at, so the menu names 20% and offers no
    // raise.
    QTest::newRow("halted") << int(GPReleaseStatus::halted) << 0.2 << u"Play 20%"_s << u"Halted"_s << 0.2 << true
                            << u"Resume"_s << QStringList{u"Resume at 20%"_s};
    // A draft still shows its share but offers neither a pill nor a menu.
    QTest::newRow("draft") << int(GPReleaseStatus::draft) << 0.2 << u"Play 20%"_s << u"Draft"_s << 0.2 << false << QString()
                           << QStringList();
    QTest::newRow("completed") << int(GPReleaseStatus::completed) << -1.0 << u"Play 100%"_s << u"Live"_s << 1.0 << false
                               << QString() << QStringList();
}

void tst_ReleaseControlCardModel::playRow()
{
    QFETCH(int, status);
    QFETCH(double, fraction);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    QFETCH(double, bar);
    QFETCH(bool, halted);
    QFETCH(QString, pill);
    QFETCH(QStringList, menu);
    QObject owner;
    auto *state = releaseLogicState(&owner,
                                    releaseLogicRollout(GPReleaseStatus(status), fraction < 0 ? std::nullopt : std::optional(fraction)),
                                    std::nullopt);
    const ReleaseControlContent card = ReleaseControlCardModel::cardOf(*state);
    // contentOf() and cardOf() each read the state for themselves, so both are checked to agree
    // that there is a row.
    QCOMPARE(ReleaseControlCardModel::contentOf(*state), Content::Rows);
    QCOMPARE(card.rows.size(), 1);
    const ReleaseControlRow row = card.rows.constFirst();
    QCOMPARE(row.store, u"play"_s);
    QCOMPARE(row.title, title);
    QCOMPARE(row.detail, detail);
    QVERIFY(qAbs(row.fraction - bar) < 1e-9);
    QCOMPARE(row.halted, halted);
    QCOMPARE(row.pill.title, pill);
    // A row without a pill offers no change through it.
    QCOMPARE(row.pill.shown, !pill.isEmpty());
    QCOMPARE(row.pill.change.isEmpty(), pill.isEmpty());
    QCOMPARE(releaseLogicMenu(row), menu);
    QCOMPARE(row.menuLabel, u"Google Play rollout actions"_s);
}

void tst_ReleaseControlCardModel::phasedRow_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("day"); // 0: none
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<double>("bar");
    QTest::addColumn<QString>("pill");
    QTest::addColumn<QStringList>("menu");
    // A phased release holds a day and no share. The share follows Apple's seven steps of 1, 2, 5,
    // 10, 20, 50 and 100%, so day 3 gives 5% and day 5 gives 20%.
    QTest::newRow("active on day 3") << int(ASCPhasedReleaseState::active) << 3 << u"v2.4 5%"_s
                                     << u"Day 3 of 7 · Rolling out"_s << 0.05 << u"Pause"_s
                                     << QStringList{u"Pause phased release"_s, u"Release to everyone"_s};
    QTest::newRow("paused on day 5") << int(ASCPhasedReleaseState::paused) << 5 << u"v2.4 20%"_s << u"Day 5 of 7 · Paused"_s
                                     << 0.2 << u"Resume"_s
                                     << QStringList{u"Resume phased release"_s, u"Release to everyone"_s};
    // Without a day there is no share to show: the title is the version alone and the bar is
    // empty.
    QTest::newRow("not started, no day") << int(ASCPhasedReleaseState::inactive) << 0 << u"v2.4"_s << u"Not started"_s << 0.0
                                         << QString() << QStringList{u"Release to everyone"_s};
    // A complete release is at 100% by its state, although no day is given.
    QTest::newRow("complete") << int(ASCPhasedReleaseState::complete) << 0 << u"v2.4 100%"_s << u"Released to all"_s << 1.0
                              << QString() << QStringList{u"Release to everyone"_s};
}

void tst_ReleaseControlCardModel::phasedRow()
{
    QFETCH(int, state);
    QFETCH(int, day);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    QFETCH(double, bar);
    QFETCH(QString, pill);
    QFETCH(QStringList, menu);
    QObject owner;
    auto *feature = releaseLogicState(
        &owner, std::nullopt, releaseLogicPhased(ASCPhasedReleaseState(state), day ? std::optional<qint64>(day) : std::nullopt));
    const QList<ReleaseControlRow> rows = ReleaseControlCardModel::cardOf(*feature).rows;
    QCOMPARE(rows.size(), 1);
    const ReleaseControlRow &row = rows.constFirst();
    QCOMPARE(row.store, u"appStore"_s);
    QCOMPARE(row.title, title);
    QCOMPARE(row.detail, detail);
    // An absolute tolerance is used because the bar may be 0, where a relative comparison of
    // doubles is of no use.
    QVERIFY(qAbs(row.fraction - bar) < 1e-9);
    // For a phased release only the paused state sets the halted mark; one that has not started is
    // not halted.
    QCOMPARE(row.halted, state == int(ASCPhasedReleaseState::paused));
    QCOMPARE(row.pill.title, pill);
    QCOMPARE(row.pill.shown, !pill.isEmpty());
    QCOMPARE(row.pill.change.isEmpty(), pill.isEmpty());
    QCOMPARE(releaseLogicMenu(row), menu);
}

void tst_ReleaseControlCardModel::content_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("rollout");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("updatedBefore");
    QTest::addColumn<QString>("status");
    QTest::addColumn<Content>("content");
    QTest::addColumn<QString>("emptyText");
    // The missing account wins over the held rollout, so the card asks for set-up and lists no
    // rows.
    QTest::newRow("no team: set up, whatever is held") << false << true << false << true << QString() << Content::Setup
                                                       << QString();
    // Loading needs both a running refresh and no earlier one. The next row differs only in having
    // been updated before, and shows the empty text instead.
    QTest::newRow("first refresh: loading") << true << false << true << false << QString() << Content::Loading << QString();
    QTest::newRow("later refresh with nothing: empty")
        << true << false << true << true << QString() << Content::Empty << u"No staged rollout right now."_s;
    // The model's status sentence, when there is one, takes the place of the standard empty text.
    QTest::newRow("empty with the model's sentence")
        << true << false << false << true << u"Couldn't refresh. Showing the last known state."_s << Content::Empty
        << u"Couldn't refresh. Showing the last known state."_s;
    // A held release outranks a running refresh, so the rows don't vanish each time the card
    // updates.
    QTest::newRow("rows stay while refreshing") << true << true << true << true << QString() << Content::Rows << QString();
}

void tst_ReleaseControlCardModel::content()
{
    QFETCH(bool, connected);
    QFETCH(bool, rollout);
    QFETCH(bool, busy);
    QFETCH(bool, updatedBefore);
    QFETCH(QString, status);
    QFETCH(Content, content);
    QFETCH(QString, emptyText);
    QObject owner;
    auto *state = releaseLogicState(&owner,
                                    rollout ? std::optional(releaseLogicRollout(GPReleaseStatus::inProgress, 0.1)) : std::nullopt,
                                    std::nullopt, connected);
    // The state is read back and edited so that the rollout set by the helper survives; only the
    // flags, the sentence and perhaps the time change.
    StoreOpsState ops = state->storeOps();
    ops.releaseBusy = busy;
    ops.releaseStatus = status;
    if (!updatedBefore)
        ops.releaseUpdatedAt.reset();
    state->setStoreOps(ops);
    const ReleaseControlContent card = ReleaseControlCardModel::cardOf(*state);
    QCOMPARE(ReleaseControlCardModel::contentOf(*state), content);
    QCOMPARE(card.connected, connected);
    QCOMPARE(card.busy, busy);
    // This covers set-up as well: with no account the card has no rows even though the state still
    // holds a rollout.
    QCOMPARE(card.rows.isEmpty(), content != Content::Rows);
    // The empty text is compared only where the card shows it; the table leaves it blank for the
    // other contents.
    if (content == Content::Empty)
        QCOMPARE(card.emptyText, emptyText);
}

void tst_ReleaseControlCardModel::question_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("destructive");
    // Only a raise uses the fraction passed in. The other changes pass 0, and the resume text
    // takes its 5% from the rollout held in the state.
    QTest::newRow("raise") << u"raise"_s << 0.2 << u"Increase rollout to 20%?"_s
                           << u"More users will get build 41, 42 from Google Play."_s << u"Increase to 20%"_s << false;
    QTest::newRow("resume") << u"resume"_s << 0.0 << u"Resume rollout?"_s
                            << u"Google Play will keep rolling this build out to 5% of users."_s << u"Resume rollout"_s << false;
    QTest::newRow("release to everyone on Play")
        << u"complete"_s << 0.0 << u"Release to everyone?"_s
        << u"Every user will get this build. A completed rollout can't be halted."_s << u"Release to everyone"_s << false;
    QTest::newRow("halt") << u"halt"_s << 0.0 << u"Halt this rollout?"_s
                          << u"No more users will get this build. People who already have it keep it."_s << u"Halt rollout"_s
                          << true;
    // Among these questions only halt and pause are marked destructive; the releases to everyone
    // give their warning in the message.
    QTest::newRow("pause") << u"pause"_s << 0.0 << u"Pause the phased release?"_s
                           << u"Automatic updates stop until you resume. Apple allows up to 30 days of pauses."_s << u"Pause"_s
                           << true;
    // The paused release below has no day, and the sentence then counts from day 1.
    QTest::newRow("resume phased without a day") << u"resumePhased"_s << 0.0 << u"Resume the phased release?"_s
                                                 << u"Automatic updates continue from day 1."_s << u"Resume"_s << false;
    QTest::newRow("release the version to everyone")
        << u"completePhased"_s << 0.0 << u"Release v2.4 to everyone?"_s
        << u"Every user gets this version now. This can't be undone."_s << u"Release to everyone"_s << false;
}

void tst_ReleaseControlCardModel::question()
{
    QFETCH(QString, change);
    QFETCH(double, fraction);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, button);
    QFETCH(bool, destructive);
    QObject owner;
    // Both stores hold a release, so every change in the table finds the one it is about, and the
    // card has two rows.
    auto *state = releaseLogicState(&owner, releaseLogicRollout(GPReleaseStatus::inProgress, 0.05),
                                    releaseLogicPhased(ASCPhasedReleaseState::paused, std::nullopt));
    const std::unique_ptr<ReleaseControlCardModel> model = releaseLogicModel(owner);
    QCOMPARE(model->card().rows.size(), 2);
    const ReleaseControlQuestion first = model->action(change, fraction);
    QVERIFY(first.asks);
    // The static questionFor() and the model's action() have to word the question alike. Titles
    // are compared, since the id differs with every question asked.
    QCOMPARE(ReleaseControlCardModel::questionFor(*state, change, fraction).title, first.title);
    QCOMPARE(first.title, title);
    QCOMPARE(first.message, message);
    QCOMPARE(first.button, button);
    QCOMPARE(first.destructive, destructive);
    QCOMPARE(first.change, change);
    // The same question asked twice is two questions.
    QVERIFY(first.id != model->action(change, fraction).id);

    // Only a confirmed question reaches the feature, with the release it was asked about: the
    // feature applies it to the release it holds, which is the one shown.
    auto *fixture = owner.findChild<StoresFeatureFixture *>();
    QVERIFY(fixture);
    // The spy is attached after the questions were asked, so it records only what perform()
    // causes.
    QSignalSpy sent(fixture, &StoresFeatureFixture::called);
    model->perform(first);
    // Most phased changes have "Phased" in their name, but "pause" does not and has to be singled
    // out.
    const bool play = !change.contains(u"Phased"_s) && change != "pause"_L1;
    QVERIFY(!sent.isEmpty());
    // The first call has to be the one that carries the shown release along, not a direct change
    // to a store.
    QCOMPARE(sent.constFirst().constFirst().toString(), u"changeShownRelease"_s);
    // The store call may arrive later than perform() returns, so the recorded calls are searched
    // again until it turns up.
    QTRY_VERIFY(std::any_of(sent.cbegin(), sent.cend(), [&](const QList<QVariant> &call) {
        return call.constFirst().toString() == (play ? u"changePlayRollout"_s : u"setPhasedRelease"_s);
    }));
}

void tst_ReleaseControlCardModel::nothingToAskAbout_data()
{
    QTest::addColumn<QString>("change");
    // Tells which release the state holds, not which store the change belongs to.
    QTest::addColumn<bool>("play");
    QTest::newRow("a phased change with only a Play rollout") << u"pause"_s << true;
    QTest::newRow("a Play change with only a phased release") << u"halt"_s << false;
    // The name matches no change, so there is no question even though a Play rollout is there to
    // act on.
    QTest::newRow("an unknown change") << u"explode"_s << true;
}

void tst_ReleaseControlCardModel::nothingToAskAbout()
{
    QFETCH(QString, change);
    QFETCH(bool, play);
    QObject owner;
    auto *state = play ? releaseLogicState(&owner, releaseLogicRollout(GPReleaseStatus::inProgress, 0.05), std::nullopt)
                       : releaseLogicState(&owner, std::nullopt, releaseLogicPhased(ASCPhasedReleaseState::active, 2));
    const std::unique_ptr<ReleaseControlCardModel> model = releaseLogicModel(owner);
    const ReleaseControlQuestion question = model->action(change, 0);
    // The whole question is compared with a default one, so no title, message or change name may
    // be left in it.
    QCOMPARE(question, ReleaseControlQuestion());
    QCOMPARE(ReleaseControlCardModel::questionFor(*state, change, 0), ReleaseControlQuestion());
    // Handing back an empty question sends nothing to the feature.
    auto *fixture = owner.findChild<StoresFeatureFixture *>();
    QVERIFY(fixture);
    QSignalSpy sent(fixture, &StoresFeatureFixture::called);
    model->perform(question);
    // Store calls can come after perform() returns, as in question(), so pending work is given
    // time to run before the count of 0 means anything.
    AsyncTestSupport::settle();
    QCOMPARE(sent.size(), 0);
}

void tst_ReleaseControlCardModel::percent_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("text");
    QTest::newRow("5%") << 0.05 << u"5%"_s;
    // 0.125 has an exact binary form, so this is a true half: 12.5 becomes 13, not the even 12.
    QTest::newRow("half rounds away from zero") << 0.125 << u"13%"_s;
    QTest::newRow("everyone") << 1.0 << u"100%"_s;
}

void tst_ReleaseControlCardModel::percent()
{
    QFETCH(double, fraction);
    QFETCH(QString, text);
    QCOMPARE(ReleaseControlCardModel::percent(fraction), text);
}

void tst_ReleaseControlCardModel::followsTheFeature()
{
    QObject owner;
    StoresState *state = releaseLogicState(&owner, std::nullopt, std::nullopt);
    const std::unique_ptr<ReleaseControlCardModel> model = releaseLogicModel(owner);
    // The helper gives an account and an update time but no release, which makes the card empty
    // rather than loading or asking for set-up.
    QCOMPARE(model->content(), Content::Empty);
    StoreOpsState ops = state->storeOps();
    ops.playRollout = releaseLogicRollout(GPReleaseStatus::halted, 0.2);
    // Nothing is called on the model after this; the change of state alone has to turn its content
    // into rows.
    state->setStoreOps(ops);
    QCOMPARE(model->content(), Content::Rows);
    QCOMPARE(model->card().rows.constFirst().pill.title, u"Resume"_s);
    // The time is handed to the model, so the text doesn't depend on the clock: 300 seconds after
    // the update reads as 5 minutes.
    model->setNow(ops.releaseUpdatedAt->addSecs(300));
    QCOMPARE(model->updatedText(), u"Updated 5 minutes ago"_s);
    // Without a feature: set up, and nothing to ask.
    model->setStores(nullptr);
    // The state still holds the halted rollout, but without a feature the model must not go on
    // showing it or ask about it.
    QCOMPARE(model->content(), Content::Setup);
    QVERIFY(!model->action(u"halt"_s, 0).asks);
}

} // namespace ReleaseControlCardModelTest

// An application object is needed here, because the polling checks run the event loop.
QTEST_MAIN(ReleaseControlCardModelTest::tst_ReleaseControlCardModel)
#include "tst_ReleaseControlCardModel.moc"
