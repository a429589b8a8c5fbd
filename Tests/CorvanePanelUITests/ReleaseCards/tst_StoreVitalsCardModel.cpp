/*
 * Checks the card's two faces: static functions that turn sizes, rates, counts and a StoresState
 * into layouts, texts and content, and a model instance that reads the state it is pointed at. The
 * table-driven tests pair a _data function, which declares columns and rows, with the function of
 * the same base name, which Qt Test runs once per row. Store values are gathered in a local
 * StoreOpsState and handed over whole with setStoreOps, so a test that edits its copy has to hand
 * it over again. The last test drives one model through a sequence of such writes and counts its
 * signals.
 */
#include "CorvanePanelUI/Cards/Stores/StoreVitalsCardModel.h"
#include "CorvaneFeatures/Stores/StoresState.h"

#include <QtCore/QLocale>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreVitalsCardModelTest {

/// The store vitals card's layout by size, gauge fills, rate and count texts, content by
/// state and console addresses, and the view model following the state it is given.
class tst_StoreVitalsCardModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test. The expected texts, such as "1.09%" with a
    // decimal point, then do not depend on the locale of the machine running them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void layout_data();
    void layout();
    void gauge_data();
    void gauge();
    void texts_data();
    void texts();
    void content_data();
    void content();
    void feedback_data();
    void feedback();
    void consoles_data();
    void consoles();
    void followsTheState();
};

using Content = StoreVitalsCardModel::Content;
using Layout = StoreVitalsCardModel::Layout;

// The rows stand on both sides of each bound, and a bound belongs to the larger layout. Below a
// height of 150 the width decides: under 200 is Small, from 200 Wide, from 320 Roomy. At a height
// of 150 a width of 199.9 is Tall and 200 is Large.
void tst_StoreVitalsCardModel::layout_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<Layout>("layout");
    QTest::newRow("199.9 × 149.9") << 199.9 << 149.9 << Layout::Small;
    QTest::newRow("199.9 × 150") << 199.9 << 150.0 << Layout::Tall;
    QTest::newRow("200 × 149.9") << 200.0 << 149.9 << Layout::Wide;
    QTest::newRow("319.9 × 100") << 319.9 << 100.0 << Layout::Wide;
    QTest::newRow("320 × 100") << 320.0 << 100.0 << Layout::Roomy;
    QTest::newRow("200 × 150") << 200.0 << 150.0 << Layout::Large;
}

void tst_StoreVitalsCardModel::layout()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(Layout, layout);
    QCOMPARE(StoreVitalsCardModel::layoutFor(width, height), layout);
    // The model gives the layout of the room it is told.
    StoreVitalsCardModel model;
    // The two setters run one after the other, so the model passes through a half-set size; the
    // layout is compared only once both are in.
    model.setWidth(width);
    model.setHeight(height);
    QCOMPARE(model.layout(), layout);
}

void tst_StoreVitalsCardModel::gauge_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("share"); // of the gauge's scale
    QTest::newRow("zero rate: nothing, the view's stub") << 0.0 << 0.0109 << 0.0;
    QTest::newRow("at the limit: half") << 0.0109 << 0.0109 << 0.5;
    QTest::newRow("over twice the limit: full") << 0.03 << 0.0109 << 1.0;
    // Twice a limit of 0 would leave nothing to divide by, so the smallest scale steps in: 0.0001
    // / 0.0001 = 1.
    QTest::newRow("limit 0: scale of 0.0001") << 0.0001 << 0.0 << 1.0;
    QTest::newRow("a negative rate: nothing") << -0.01 << 0.0047 << 0.0;
}

void tst_StoreVitalsCardModel::gauge()
{
    QFETCH(double, rate);
    QFETCH(double, limit);
    QFETCH(double, share);
    // An absolute tolerance is used because QCOMPARE compares doubles relative to their size,
    // which works poorly when the expected share is 0.
    QVERIFY(qAbs(StoreVitalsCardModel::gaugeShare(rate, limit) - share) < 0.0001);
}

void tst_StoreVitalsCardModel::texts_data()
{
    QTest::addColumn<qint64>("crashes");
    QTest::addColumn<qint64>("notes");
    QTest::addColumn<QString>("counts");
    // Qt Test checks the type of each streamed value against its column, so the plain int literals
    // have to be made qint64.
    QTest::newRow("nothing") << qint64(0) << qint64(0) << u"No feedback"_s;
    QTest::newRow("notes only") << qint64(0) << qint64(3) << u"3 notes"_s;
    // A crash count brings in both parts, even with zero notes, whereas the row above drops the
    // crash part when there are no crashes.
    QTest::newRow("crashes and no notes") << qint64(2) << qint64(0) << u"2 crashes · 0 notes"_s;
}

void tst_StoreVitalsCardModel::texts()
{
    QFETCH(qint64, crashes);
    QFETCH(qint64, notes);
    QFETCH(QString, counts);
    QCOMPARE(StoreVitalsCardModel::countsText(crashes, notes), counts);
    // These two do not depend on the row and simply run again with each one. A rate is a fraction,
    // shown as a percentage with two decimals; a missing rate is a dash, not 0%.
    QCOMPARE(StoreVitalsCardModel::rateText(0.0109), u"1.09%"_s);
    QCOMPARE(StoreVitalsCardModel::rateText(std::nullopt), u"—"_s);
}

// The rows show which condition wins. A missing connection beats vitals that are present, and with
// a connection but no data the busy flag chooses between Loading and Empty. An empty crashStatus
// tells content() to skip the checks of the rates.
void tst_StoreVitalsCardModel::content_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("vitals");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<Content>("content");
    QTest::addColumn<QString>("crashStatus");
    QTest::newRow("not connected: set up") << false << true << false << Content::Setup << QString();
    QTest::newRow("data, a rate at the limit is over") << true << true << false << Content::Data << u"Over limit"_s;
    QTest::newRow("nothing yet, refreshing: loading") << true << false << true << Content::Loading << QString();
    QTest::newRow("nothing yet: settings") << true << false << false << Content::Empty << QString();
}

void tst_StoreVitalsCardModel::content()
{
    QFETCH(bool, connected);
    QFETCH(bool, vitals);
    QFETCH(bool, busy);
    QFETCH(Content, content);
    QFETCH(QString, crashStatus);
    StoresState state;
    // Adding an account is what makes the state connected here; without one, card.connected has to
    // stay false even though vitals are set.
    if (connected)
        state.setFbAccounts({FirebaseAccount::make(u"Project"_s, u"proj-1"_s)});
    StoreOpsState ops;
    // The crash rate is set to the threshold itself, so the row proves that reaching the limit
    // already counts as over it. The second rate, 0.001, stays below its own limit.
    if (vitals)
        ops.playVitals = PlayVitals{PlayVitals::crashThreshold, 0.001, std::nullopt};
    ops.vitalsBusy = busy;
    state.setStoreOps(ops);
    const StoreVitalsContent card = StoreVitalsCardModel::cardOf(state);
    QCOMPARE(StoreVitalsCardModel::contentOf(state), content);
    QCOMPARE(card.connected, connected);
    QCOMPARE(card.busy, busy);
    // Only the data row names a status. Its crash rate equals the limit, so the card is red, the
    // gauge is half full and the limit reads 1.09%, while 0.001 is printed as 0.10% with its
    // trailing zero.
    if (!crashStatus.isEmpty()) {
        QVERIFY(card.hasPlay);
        QCOMPARE(card.crash.status, crashStatus);
        QVERIFY(card.crash.over);
        QCOMPARE(card.crash.statusColor, u"red"_s);
        QCOMPARE(card.anr.status, u"OK"_s);
        QCOMPARE(card.anr.statusColor, u"green"_s);
        QCOMPARE(card.crash.limitText, u"Limit 1.09%"_s);
        QCOMPARE(card.anr.rateText, u"0.10%"_s);
        QVERIFY(card.crash.hasRate);
        QCOMPARE(card.crash.gaugeShare, 0.5);
    }
    if (content == Content::Empty)
        QCOMPARE(card.emptyText, u"No vitals yet."_s);
}

void tst_StoreVitalsCardModel::feedback_data()
{
    QTest::addColumn<bool>("testFlight");
    QTest::addColumn<bool>("firebase");
    QTest::addColumn<QStringList>("sources");
    QTest::newRow("neither source") << false << false << QStringList();
    QTest::newRow("only Firebase") << false << true << QStringList{u"Firebase"_s};
    QTest::newRow("both, TestFlight first") << true << true << QStringList{u"TestFlight"_s, u"Firebase"_s};
}

void tst_StoreVitalsCardModel::feedback()
{
    QFETCH(bool, testFlight);
    QFETCH(bool, firebase);
    QFETCH(QStringList, sources);
    StoresState state;
    state.setFbAccounts({FirebaseAccount::make(u"Project"_s, u"proj-1"_s)});
    StoreOpsState ops;
    // Vitals are present but hold no rates, which the checks at the end of feedback() rely on.
    ops.playVitals = PlayVitals{std::nullopt, std::nullopt, std::nullopt};
    if (testFlight)
        ops.testFlightFeedback = BetaFeedback{2, 5, u"Crashes on launch"_s, std::nullopt};
    if (firebase)
        ops.firebaseFeedback = BetaFeedback{0, 3, std::nullopt, std::nullopt};
    state.setStoreOps(ops);
    const StoreVitalsContent card = StoreVitalsCardModel::cardOf(state);
    QStringList shown;
    // The card's list holds only sources that have feedback, in a fixed order, so the collected
    // names can be compared with the row's list directly.
    for (const StoreVitalsFeedback &feedback : card.feedback) {
        QVERIFY(feedback.present);
        shown.append(feedback.source);
    }
    QCOMPARE(shown, sources);
    QCOMPARE(card.hasFeedback, !sources.isEmpty());
    QCOMPARE(card.testFlight.present, testFlight);
    QCOMPARE(card.firebase.present, firebase);
    if (testFlight) {
        // The total adds crashes and notes: 2 + 5 = 7.
        QCOMPARE(card.testFlight.total, u"7"_s);
        QCOMPARE(card.testFlight.countsText, u"2 crashes · 5 notes"_s);
        QVERIFY(card.testFlight.crashy);
        QCOMPARE(card.testFlight.comment, u"Crashes on launch"_s);
        QCOMPARE(card.testFlight.summaryName, u"TestFlight, 2 crashes · 5 notes"_s);
    }
    if (firebase) {
        // With 0 crashes the text leaves them out and crashy stays false. The comment that was not
        // given arrives as an empty string.
        QCOMPARE(card.firebase.countsText, u"3 notes"_s);
        QVERIFY(!card.firebase.crashy);
        QCOMPARE(card.firebase.comment, QString());
    }
    // Without rates both show a dash and no status.
    QVERIFY(!card.crash.hasRate);
    QCOMPARE(card.crash.rateText, u"—"_s);
}

void tst_StoreVitalsCardModel::consoles_data()
{
    QTest::addColumn<QString>("developer");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("play");
    QTest::addColumn<QString>("testFlight");
    QTest::addColumn<QString>("firebase");
    QTest::newRow("nothing known: the consoles' home pages")
        << QString() << QString() << QString() << u"https://play.google.com/console"_s << u"https://appstoreconnect.apple.com"_s
        << u"https://console.firebase.google.com"_s;
    QTest::newRow("known ids") << u"123"_s << u"a1"_s << u"proj-1"_s
                               << u"https://play.google.com/console/developers/123/app-list"_s
                               << u"https://appstoreconnect.apple.com/apps/a1/testflight"_s
                               << u"https://console.firebase.google.com/project/proj-1/appdistribution"_s;
    // The ids are percent-encoded as single path segments: "/" becomes %2F, "?" becomes %3F and
    // "#" becomes %23. The dots stay as they are, but with the slashes encoded ".." is no longer a
    // segment of its own and cannot climb the path.
    QTest::newRow("typed ids stay inside their segment")
        << u"1/../x?y"_s << u"a1"_s << u"p#1"_s << u"https://play.google.com/console/developers/1%2F..%2Fx%3Fy/app-list"_s
        << u"https://appstoreconnect.apple.com/apps/a1/testflight"_s
        << u"https://console.firebase.google.com/project/p%231/appdistribution"_s;
}

void tst_StoreVitalsCardModel::consoles()
{
    QFETCH(QString, developer);
    QFETCH(QString, app);
    QFETCH(QString, project);
    QFETCH(QString, play);
    QFETCH(QString, testFlight);
    QFETCH(QString, firebase);
    StoresState state;
    StoreOpsState ops;
    ops.playDeveloperID = developer;
    state.setStoreOps(ops);
    if (!app.isEmpty()) {
        // The selected app stands second, so a model that took the first of the list would build
        // the address of "other" and fail.
        state.setAscApps({ASCApp{u"other"_s, u"Other"_s, u"b"_s}, ASCApp{app, u"Notch"_s, u"c"_s}});
        state.setSelectedASCAppID(app);
    }
    if (!project.isEmpty())
        state.setFbAccounts({FirebaseAccount::make(u"Project"_s, project)});
    // The model is given the state's address, so it is declared after the state and destroyed
    // before it.
    StoreVitalsCardModel model;
    model.setState(&state);
    QCOMPARE(model.playConsoleURL(), play);
    QCOMPARE(model.testFlightURL(), testFlight);
    QCOMPARE(model.firebaseURL(), firebase);
}

void tst_StoreVitalsCardModel::followsTheState()
{
    StoresState state;
    StoreVitalsCardModel model;
    QCOMPARE(model.content(), Content::Setup);
    QCOMPARE(model.playConsoleURL(), u"https://play.google.com/console"_s);
    model.setState(&state);
    // The spy is attached after setState, so the hand-over itself is not counted. The three writes
    // that follow, which lead from Setup to Empty, Loading and Data, give one signal each.
    QSignalSpy changed(&model, &FollowingViewModel::changed);
    state.setFbAccounts({FirebaseAccount::make(u"Project"_s, u"proj-1"_s)});
    QCOMPARE(model.content(), Content::Empty);
    StoreOpsState ops;
    ops.vitalsBusy = true;
    state.setStoreOps(ops);
    QCOMPARE(model.content(), Content::Loading);
    ops.vitalsBusy = false;
    // Feedback alone is enough for Data; no vitals are set. Clearing the busy flag and adding the
    // feedback travel in one setStoreOps call and so cost one signal.
    ops.firebaseFeedback = BetaFeedback{1, 0, std::nullopt, std::nullopt};
    ops.vitalsUpdatedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    state.setStoreOps(ops);
    QCOMPARE(model.content(), Content::Data);
    QVERIFY(model.card().firebase.present);
    QCOMPARE(changed.size(), 3);
    // A tick of the clock changes the "Updated" line alone, so the layouts it drives stay put.
    QSignalSpy updated(&model, &StoreVitalsCardModel::updatedTextChanged);
    // The time is passed in rather than waited for: 300 seconds after the update reads as 5
    // minutes.
    model.setNow(ops.vitalsUpdatedAt->addSecs(300));
    QCOMPARE(model.updatedText(), u"Updated 5 minutes ago"_s);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(changed.size(), 3);
}

} // namespace StoreVitalsCardModelTest

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; otherwise the meta-object would be undefined when linking.
QTEST_MAIN(StoreVitalsCardModelTest::tst_StoreVitalsCardModel)
#include "tst_StoreVitalsCardModel.moc"
