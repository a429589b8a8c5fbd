/*
 * Checks the state object of the Stores feature without any store behind it: its starting values,
 * when it notifies, and what a view may do to it. Each test builds a fresh StoresStateFlow and
 * reaches the state through it, so values set in one test never show in another.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Stores/StoresFeature.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoresStateTest {

namespace {

/// The feature with no services behind it: none of these checks asks a store.
struct StoresStateFlow {
    // Must stay declared before the feature, which is built from it; members are destroyed in
    // reverse order, so the context also outlives the feature.
    FeatureTestContext context;
    StoresFeature feature{context.context(), StoresServices{}};

    // Const on the flow does not carry over to the state, which is reached through a pointer, so
    // even a const flow hands out a writable reference.
    [[nodiscard]] StoresState &state() const { return *feature.state(); }
};

} // namespace

/// The stores' state as the feature keeps it: where it starts, that an equal identifier does
/// not notify, and that views cannot write it.
class tst_StoresState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheCardsSentences();
    void equalIdentifierDoesNotNotify();
    void viewsCannotWriteTheState();
};

void tst_StoresState::startsWithTheCardsSentences()
{
    const StoresStateFlow flow;
    const StoresState &state = flow.state();
    QCOMPARE(state.ascStatus(), u"Add a team to see builds and reviews."_s);
    QCOMPARE(state.gpStatus(), u"Add a team to see release status."_s);
    // Compared with the field above rather than with a literal, so these two sentences have to
    // change together.
    QCOMPARE(state.hwStatus(), state.gpStatus());
    QCOMPARE(state.fbStatus(), u"Add a project to see the latest distributed build."_s);
    QVERIFY(!state.ascBusy() && !state.gpBusy() && !state.hwBusy() && !state.fbBusy());
    for (const std::optional<QUuid> &id : {state.selectedASCAccountID(), state.selectedGPAccountID(),
                                           state.selectedHWAccountID(), state.selectedFBAccountID()})
        QCOMPARE(id, std::nullopt);
    for (const std::optional<QString> &id :
         {state.selectedASCAppID(), state.selectedGPAppID(), state.selectedHWAppID(), state.selectedFBAppID()})
        QCOMPARE(id, std::nullopt);
    QVERIFY(state.ascAccounts().isEmpty() && state.gpAccounts().isEmpty() && state.hwAccounts().isEmpty()
            && state.fbAccounts().isEmpty());
    // Equality with a default-constructed value covers whatever fields the type's comparison looks
    // at.
    QCOMPARE(state.storeOps(), StoreOpsState());
    QVERIFY(state.storeAccountSubmission().isEmpty() && state.storeKeyFile().isEmpty());
}

void tst_StoresState::equalIdentifierDoesNotNotify()
{
    StoresStateFlow flow;
    const QUuid team = QUuid::fromString(u"6E1F3A52-3C1B-4E0F-A2D4-9B8C7D6E5F40"_s);
    flow.state().setSelectedASCAccountID(team);
    // Created after the first assignment, so that change is not counted and the count starts from
    // zero.
    QSignalSpy changed(flow.feature.state(), &StoresState::selectedASCAccountIDChanged);
    // The round trip through text gives a separate object with the same value, so the setter has
    // to compare values to stay silent.
    flow.state().setSelectedASCAccountID(QUuid::fromString(team.toString()));
    QCOMPARE(changed.count(), 0);
    // A real change must still notify once; this also proves that the spy is connected and the
    // zero above means something.
    flow.state().setSelectedASCAccountID(std::nullopt);
    QCOMPARE(changed.count(), 1);
}

void tst_StoresState::viewsCannotWriteTheState()
{
    StoresStateFlow flow;
    // Set from C++ first, so there is a known value that a successful write from the view would
    // replace.
    flow.state().setStoreKeyFile(u"asc:AuthKey.p8"_s);
    ReadOnlyStateCheck::assignFromView(flow.feature.state(), "StoresState", "state.storeKeyFile = \"gp:other.json\"");
    QCOMPARE(flow.state().storeKeyFile(), u"asc:AuthKey.p8"_s);
}

} // namespace StoresStateTest

QTEST_GUILESS_MAIN(StoresStateTest::tst_StoresState)
#include "tst_StoresState.moc"
