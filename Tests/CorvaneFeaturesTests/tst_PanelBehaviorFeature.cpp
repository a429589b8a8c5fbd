/*
 * Drives PanelBehaviorFeature on settings in memory and compares what each step leaves behind: the
 * state, the stored keys and the displayChanged signal. A test builds a BehaviorFlow, which fills
 * the settings first and loads the feature second, so the case begins like a launch with those
 * settings. Data functions feed the test of the same name, one row per run, and their column names
 * have to match the names fetched there. The setter and display tests repeat their call, because a
 * second equal call must leave store and signal alone. The screen test takes its expected values
 * from the running desktop.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "CorvaneModels/Geometry/StableDisplayID.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace PanelBehaviorFeatureTest {

namespace {

using BehaviorCall = std::function<void(PanelBehaviorFeature &)>;

/// The feature on settings in memory holding `stored`.
struct BehaviorFlow {
    // Declared before the feature, so it is built first and destroyed last; the feature is made
    // from it.
    FeatureTestContext context;
    std::unique_ptr<PanelBehaviorFeature> feature;

    explicit BehaviorFlow(const QVariantMap &stored = {})
    {
        // The values go in before load() below reads them. An empty map adds no key, which is the
        // case of a first launch.
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            context.settings->set(entry.key(), entry.value());
        feature = std::make_unique<PanelBehaviorFeature>(context.context());
        feature->load(SettingsReader(*context.settings));
    }

    // Gives no value for a key that was never written, so a test can tell "not stored" from a
    // stored default.
    [[nodiscard]] std::optional<QVariant> stored(const QString &key) const { return context.settings->value(key); }
};

} // namespace

} // namespace PanelBehaviorFeatureTest

// The macro specialises a Qt template and has to stand at global scope, so the namespace closes
// above it and opens again below.
Q_DECLARE_METATYPE(PanelBehaviorFeatureTest::BehaviorCall)

namespace PanelBehaviorFeatureTest {

/// The panel's behaviour on its feature: the hover settings and the display choice read,
/// limited and stored under their keys, the display choice moving the panels, the screens read
/// from the desktop, the reset, and a state the views cannot write.
class tst_PanelBehaviorFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void load_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("expandOnHover");
        QTest::addColumn<double>("collapseDelay");
        QTest::addColumn<qint64>("display");
        QTest::addColumn<qint64>("displayID");

        // These are the defaults: hover on, a delay of 0.65, display -1, identifier 0. The rows
        // below expect the same values for the keys they leave out.
        QTest::newRow("nothing stored") << QVariantMap() << true << 0.65 << qint64(-1) << qint64(0);
        QTest::newRow("everything stored")
            << QVariantMap{{u"expandOnHover"_s, false}, {u"collapseDelay"_s, 1.25}, {u"selectedDisplay"_s, qint64(1)},
                           {u"selectedDisplayID"_s, qint64(4242)}}
            << false << 1.25 << qint64(1) << qint64(4242);
        QTest::newRow("every display") << QVariantMap{{u"selectedDisplay"_s, qint64(-2)}} << true << 0.65 << qint64(-2)
                                       << qint64(0);
        // Out of range values are limited, not replaced by the default: 5.0 comes back as 2.0, and
        // 0.0 in the next row as 0.15.
        QTest::newRow("delay above its range") << QVariantMap{{u"collapseDelay"_s, 5.0}} << true << 2.0 << qint64(-1)
                                               << qint64(0);
        QTest::newRow("delay below its range") << QVariantMap{{u"collapseDelay"_s, 0.0}} << true << 0.15 << qint64(-1)
                                               << qint64(0);
        QTest::newRow("a text where a Boolean belongs")
            << QVariantMap{{u"expandOnHover"_s, u"no"_s}} << true << 0.65 << qint64(-1) << qint64(0);
        QTest::newRow("a negative identifier counts as none")
            << QVariantMap{{u"selectedDisplayID"_s, qint64(-5)}} << true << 0.65 << qint64(-1) << qint64(0);
        // The largest quint32 is 4294967295. It is widened to qint64 before 1 is added, so the row
        // holds 4294967296 and does not wrap round to 0.
        QTest::newRow("an identifier past 32 bits counts as none")
            << QVariantMap{{u"selectedDisplayID"_s, qint64(std::numeric_limits<quint32>::max()) + 1}} << true << 0.65
            << qint64(-1) << qint64(0);
        // The other side of the same limit: 4294967295 still fits and has to come back whole.
        QTest::newRow("the largest identifier")
            << QVariantMap{{u"selectedDisplayID"_s, qint64(std::numeric_limits<quint32>::max())}} << true << 0.65
            << qint64(-1) << qint64(std::numeric_limits<quint32>::max());
    }
    void load()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, expandOnHover);
        QFETCH(double, collapseDelay);
        QFETCH(qint64, display);
        QFETCH(qint64, displayID);
        // The constructor has already loaded the settings, so the state can be read straight away.
        BehaviorFlow f(stored);
        const PanelBehaviorState &state = *f.feature->state();
        QCOMPARE(state.expandOnHover(), expandOnHover);
        QCOMPARE(state.collapseDelay(), collapseDelay);
        QCOMPARE(state.selectedDisplay(), display);
        QCOMPARE(qint64(state.selectedDisplayID()), displayID);
        // Reading writes nothing back.
        QCOMPARE(f.context.settings->keys().size(), stored.size());
    }

    // Each value differs from the default even after limiting, as 0.1 becomes 0.15 and not 0.65,
    // so the first call is a real change.
    void settersStoreOnlyAChange_data()
    {
        QTest::addColumn<BehaviorCall>("call");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");

        QTest::newRow("expand on hover off") << BehaviorCall([](PanelBehaviorFeature &f) { f.setExpandOnHover(false); })
                                             << u"expandOnHover"_s << QVariant(false);
        QTest::newRow("collapse delay") << BehaviorCall([](PanelBehaviorFeature &f) { f.updateCollapseDelay(1.5); })
                                        << u"collapseDelay"_s << QVariant(1.5);
        QTest::newRow("collapse delay below its range")
            << BehaviorCall([](PanelBehaviorFeature &f) { f.updateCollapseDelay(0.1); }) << u"collapseDelay"_s
            << QVariant(0.15);
        QTest::newRow("collapse delay above its range")
            << BehaviorCall([](PanelBehaviorFeature &f) { f.updateCollapseDelay(9); }) << u"collapseDelay"_s
            << QVariant(2.0);
    }
    // Calls the setter twice on one feature. The first call must store the limited value, the
    // second must store nothing because the state already holds it.
    void settersStoreOnlyAChange()
    {
        QFETCH(BehaviorCall, call);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        BehaviorFlow f;
        QSignalSpy moves(f.feature.get(), &PanelBehaviorFeature::displayChanged);
        call(*f.feature);
        QCOMPARE(f.stored(key), std::optional<QVariant>(stored));
        // QVariant compares numbers across types, so equality alone would accept an integer stored
        // in place of a double; the type is compared as well.
        QCOMPARE(f.stored(key)->typeId(), stored.typeId());

        // A value of another kind in its place shows that an equal second call writes nothing.
        const QVariant marker(u"not written"_s);
        // The marker goes into the store alone and the state keeps its value. For the out of range
        // rows the comparison has to come after limiting: a second 9 must count as the 2.0 already
        // held.
        f.context.settings->set(key, marker);
        call(*f.feature);
        QCOMPARE(f.stored(key), std::optional<QVariant>(marker));
        // Neither moves the panels.
        QCOMPARE(moves.count(), 0);
    }

    void aDelayThatIsNoNumberChangesNothing()
    {
        BehaviorFlow f;
        // Every ordering comparison with NaN is false and NaN does not equal itself, so neither a
        // range limit nor a test for an equal value would be enough to stop it.
        f.feature->updateCollapseDelay(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(f.feature->state()->collapseDelay(), 0.65);
        QVERIFY(!f.stored(u"collapseDelay"_s));
    }

    // The negative choices name no single screen and have identifier 0. Index 1 takes identifier 7
    // from the list the test sets up. Index 2 lies past that list, so the index is kept but the
    // identifier is 0.
    void displayChoice_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("identifier");
        QTest::newRow("automatic") << qint64(-1) << qint64(0);
        QTest::newRow("every screen") << qint64(-2) << qint64(0);
        QTest::newRow("the second screen") << qint64(1) << qint64(7);
        QTest::newRow("a screen not connected") << qint64(2) << qint64(0);
    }
    void displayChoice()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, identifier);
        // Start away from the index, so every row is a change.
        BehaviorFlow f({{u"selectedDisplay"_s, qint64(5)}});
        // The list is written into the state directly, so the result does not depend on the
        // machine's screens. It has to be there before updateDisplay() looks up the identifier.
        f.feature->state()->setConnectedDisplays(
            {{.id = 3, .index = 0, .name = u"Left"_s}, {.id = 7, .index = 1, .name = u"Right"_s}});
        QSignalSpy moves(f.feature.get(), &PanelBehaviorFeature::displayChanged);
        f.feature->updateDisplay(index);
        QCOMPARE(f.feature->state()->selectedDisplay(), index);
        QCOMPARE(qint64(f.feature->state()->selectedDisplayID()), identifier);
        QCOMPARE(f.stored(u"selectedDisplay"_s), std::optional<QVariant>(index));
        QCOMPARE(f.stored(u"selectedDisplayID"_s), std::optional<QVariant>(identifier));
        // One signal for the choice, although two keys were written.
        QCOMPARE(moves.count(), 1);
        // The current choice again changes nothing.
        f.feature->updateDisplay(index);
        QCOMPARE(moves.count(), 1);
    }

    // Expected values come from QGuiApplication::screens() at run time, so the test holds for
    // whatever number of screens the platform offers.
    void refreshReadsTheDesktopsScreens()
    {
        BehaviorFlow f;
        QSignalSpy changes(f.feature->state(), &PanelBehaviorState::connectedDisplaysChanged);
        f.feature->refreshConnectedDisplays();
        const QList<QScreen *> screens = QGuiApplication::screens();
        const QList<ConnectedDisplay> displays = f.feature->state()->connectedDisplays();
        QCOMPARE(displays.size(), screens.size());
        for (qsizetype i = 0; i < screens.size(); ++i) {
            const QScreen &screen = *screens.at(i);
            QCOMPARE(displays.at(i).index, i);
            // The model is the name shown; the screen's own name stands in where the platform
            // reports no model.
            QCOMPARE(displays.at(i).name, screen.model().isEmpty() ? screen.name() : screen.model());
            // A screen for which no stable identifier can be formed is listed with 0, the same
            // value that means "none" for the selected display.
            QCOMPARE(displays.at(i).id, stableDisplayID(screen.name(), screen.manufacturer(), screen.model(),
                                                        screen.serialNumber())
                                            .value_or(0));
        }
        // How often the first refresh notified is left open. The count is kept, and the second
        // refresh must not add to it.
        const qsizetype told = changes.count();
        // The same screens again tell no one; the choice is not touched.
        f.feature->refreshConnectedDisplays();
        QCOMPARE(changes.count(), told);
        QCOMPARE(f.feature->state()->selectedDisplay(), -1);
    }

    void resetPutsTheLaunchDefaultsBackWithoutStoring()
    {
        // All four stored values differ from their defaults, so a value the reset missed would
        // show.
        BehaviorFlow f({{u"expandOnHover"_s, false}, {u"collapseDelay"_s, 1.5}, {u"selectedDisplay"_s, qint64(1)},
                        {u"selectedDisplayID"_s, qint64(9)}});
        QSignalSpy moves(f.feature.get(), &PanelBehaviorFeature::displayChanged);
        f.feature->resetBehavior();
        const PanelBehaviorState &state = *f.feature->state();
        QCOMPARE(state.expandOnHover(), true);
        QCOMPARE(state.collapseDelay(), 0.65);
        QCOMPARE(state.selectedDisplay(), -1);
        QCOMPARE(state.selectedDisplayID(), 0u);
        // The caller removes the keys; the reset neither writes them nor moves the panels.
        QCOMPARE(f.stored(u"collapseDelay"_s), std::optional<QVariant>(1.5));
        QCOMPARE(moves.count(), 0);
    }

    void viewsCannotWriteTheState()
    {
        BehaviorFlow f;
        // The default is true, so an assignment of false that got through would be seen in the
        // next line.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "PanelBehaviorState", "state.expandOnHover = false");
        QVERIFY(f.feature->state()->expandOnHover());
    }
};

} // namespace PanelBehaviorFeatureTest

// Supplies the application object that the screen list needs. The include after it brings in the
// meta-object code, as the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(PanelBehaviorFeatureTest::tst_PanelBehaviorFeature)
#include "tst_PanelBehaviorFeature.moc"
