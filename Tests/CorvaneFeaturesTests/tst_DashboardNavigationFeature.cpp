/*
 * Drives a DashboardNavigationFeature through its public calls and reads the outcome from three
 * places: the state it publishes, the window requests it signals, and the two service callbacks it
 * is built with. Each test makes its own NavigationFlow, whose callbacks only write into lists, so
 * no editor opens and no program starts. The recurring distinction is between calls that merely
 * change the section and calls that also bring the window up, with refused input expected to leave
 * the section, the window and the lists alone.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DashboardNavigationFeatureTest {

namespace {

/// The feature with the module editor it asks for and the programs it starts written down.
struct NavigationFlow {
    // Declared first because the feature is built from it; members are destroyed in reverse order,
    // so the feature goes before its context.
    FeatureTestContext context;
    QList<ModuleID> pendingEditors;
    QList<QStringList> launches;
    // The launch callback reads this when it runs, so a test may flip it after construction and
    // the next launch reports failure.
    bool launchSucceeds = true;
    std::unique_ptr<DashboardNavigationFeature> feature;
    // Declared after the feature so that the spy is gone before the object it listens to.
    std::unique_ptr<QSignalSpy> windowRequests;

    NavigationFlow()
    {
        // Both callbacks capture this, so a NavigationFlow has to stay where it was constructed;
        // moved elsewhere, the callbacks would still write to the old address.
        feature = std::make_unique<DashboardNavigationFeature>(context.context(), DashboardNavigationServices{
            .pendModuleEditor = [this](ModuleID module) { pendingEditors.append(module); },
            .launch = [this](const QString &program, const QStringList &arguments) {
                // Program and arguments are flattened into one list with the program at index 0,
                // as in {"gnome-control-center", "camera"}.
                launches.append(QStringList{program} + arguments);
                return launchSucceeds;
            },
        });
        windowRequests = std::make_unique<QSignalSpy>(feature.get(), &DashboardNavigationFeature::dashboardRequested);
    }

    // An empty optional is a real state, reached by selecting std::nullopt, and not the starting
    // one.
    [[nodiscard]] std::optional<DashboardSection> section() const { return feature->state()->dashboardSection(); }
};

} // namespace

/// The Dashboard's navigation on its feature: the page shown, the window asked for on every
/// opening, a module's editor and the privacy panels, and the workspace sentence.
class tst_DashboardNavigationFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnTheOverviewWithNoSentence()
    {
        NavigationFlow f;
        QCOMPARE(f.section(), std::optional(DashboardSection::overview));
        QCOMPARE(f.feature->state()->workspaceMessage(), std::nullopt);
    }

    void openDashboardAlwaysShowsTheWindow()
    {
        NavigationFlow f;
        QSignalSpy changed(f.feature->state(), &DashboardNavigationState::dashboardSectionChanged);
        // Selecting changes the section but asks for no window, unlike the openDashboard calls
        // that follow.
        f.feature->selectDashboardSection(DashboardSection::settings);
        QCOMPARE(f.windowRequests->count(), 0);
        QCOMPARE(changed.count(), 1);

        // The section already shown: no change, but the window still comes forward.
        f.feature->openDashboard(DashboardSection::settings);
        QCOMPARE(f.windowRequests->count(), 1);
        QCOMPARE(changed.count(), 1);
        f.feature->openDashboard(DashboardSection::integrations);
        QCOMPARE(f.windowRequests->count(), 2);
        QCOMPARE(f.section(), std::optional(DashboardSection::integrations));
        // Two openings, two entries: the earlier selectDashboardSection left no trace.
        // bringDashboardForward runs after this check and is not covered by it.
        QCOMPARE(f.context.traced, (QStringList{u"openDashboard"_s, u"openDashboard"_s}));

        f.feature->bringDashboardForward();
        QCOMPARE(f.windowRequests->count(), 3);
        QCOMPARE(f.section(), std::optional(DashboardSection::integrations));
    }

    void openDashboardPageByRawValue_data()
    {
        QTest::addColumn<QString>("page");
        // An empty optional marks a page that must be refused.
        QTest::addColumn<std::optional<DashboardSection>>("shown");
        QTest::newRow("Settings") << u"Settings"_s << std::optional(DashboardSection::settings);
        // The raw value and the case name can differ entirely: "Studio" stands for the workspace
        // section.
        QTest::newRow("Studio") << u"Studio"_s << std::optional(DashboardSection::workspace);
        QTest::newRow("Extensions") << u"Extensions"_s << std::optional(DashboardSection::extensions);
        QTest::newRow("Integrations") << u"Integrations"_s << std::optional(DashboardSection::integrations);
        // Only the raw value names a page, not the case's name.
        QTest::newRow("a case's name") << u"integrations"_s << std::optional<DashboardSection>();
        QTest::newRow("no such page") << u"Nowhere"_s << std::optional<DashboardSection>();
    }

    void openDashboardPageByRawValue()
    {
        QFETCH(QString, page);
        QFETCH(std::optional<DashboardSection>, shown);
        NavigationFlow f;
        // Clears the starting overview first. A refused page leaves the section as it was, so
        // without this line the refused rows would find overview where they expect nothing.
        f.feature->selectDashboardSection(std::nullopt);
        // The expected warning has to be registered before the call, and its text must match in
        // full; QTest fails the test if it never arrives.
        if (!shown)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(u"No Dashboard page is called "_s + page));
        f.feature->openDashboardPage(page);
        QCOMPARE(f.section(), shown);
        QCOMPARE(f.windowRequests->count(), shown ? 1 : 0);
    }

    void moduleSettingsOpenTheExtensionsAtTheEditor()
    {
        NavigationFlow f;
        // The overload taking a name has to resolve it to a module; the one used further down
        // takes the ModuleID directly.
        f.feature->openModuleSettings(u"notes"_s);
        QCOMPARE(f.pendingEditors, QList<ModuleID>{ModuleID::notes});
        QCOMPARE(f.section(), std::optional(DashboardSection::extensions));
        QCOMPARE(f.windowRequests->count(), 1);

        // Again, on the page already shown: the editor is asked for again and the window comes up.
        f.feature->openModuleSettings(ModuleID::clock);
        QCOMPARE(f.pendingEditors, (QList<ModuleID>{ModuleID::notes, ModuleID::clock}));
        QCOMPARE(f.windowRequests->count(), 2);

        // A name that is no module opens nothing.
        f.feature->openModuleSettings(u"noSuchModule"_s);
        QCOMPARE(f.pendingEditors.size(), 2);
        QCOMPARE(f.windowRequests->count(), 2);
    }

    void privacySettings_data()
    {
        QTest::addColumn<QString>("anchor");
        // An empty list means that no program starts and that the call returns false.
        QTest::addColumn<QStringList>("launch");
        QTest::newRow("camera") << u"Privacy_Camera"_s << QStringList{u"gnome-control-center"_s, u"camera"_s};
        QTest::newRow("focus: no counterpart") << u"Privacy_Focus"_s << QStringList();
        // An anchor is never passed on as it came: only the table's own panel names go out.
        QTest::newRow("unknown anchor") << u"Privacy_Camera;rm -rf ~"_s << QStringList();
    }

    void privacySettings()
    {
        QFETCH(QString, anchor);
        QFETCH(QStringList, launch);
        NavigationFlow f;
        // One column serves both checks: the result is true exactly when the row names a launch.
        QCOMPARE(f.feature->openPrivacySettings(anchor), !launch.isEmpty());
        QCOMPARE(f.launches, launch.isEmpty() ? QList<QStringList>() : QList<QStringList>{launch});
        QCOMPARE(f.windowRequests->count(), 0);

        // A desktop without the settings program: nothing opened, and it says so.
        f.launchSucceeds = false;
        // Only the camera row gets as far as the failing launch here; the other anchors were
        // already refused. The recorded launches are compared above, before this second call can
        // add to them.
        QVERIFY(!f.feature->openPrivacySettings(anchor));
    }

    void calendarAccessOpensTheCalendarsEditor()
    {
        NavigationFlow f;
        // This anchor is answered inside the application, so the call succeeds although nothing is
        // launched.
        QVERIFY(f.feature->openPrivacySettings(u"Privacy_Calendars"_s));
        QCOMPARE(f.launches, QList<QStringList>());
        QCOMPARE(f.pendingEditors, QList<ModuleID>{ModuleID::calendar});
        QCOMPARE(f.section(), std::optional(DashboardSection::extensions));
        QCOMPARE(f.windowRequests->count(), 1);
    }

    void theWorkspaceSentenceIsShownAndCleared()
    {
        NavigationFlow f;
        QSignalSpy changed(f.feature->state(), &DashboardNavigationState::workspaceMessageChanged);
        f.feature->showWorkspaceMessage(u"Keep at least one extension installed."_s);
        // The same sentence again is no change: the count stays at 1, and clearing it makes 2.
        f.feature->showWorkspaceMessage(u"Keep at least one extension installed."_s);
        QCOMPARE(f.feature->state()->workspaceMessage(), std::optional(u"Keep at least one extension installed."_s));
        QCOMPARE(changed.count(), 1);
        f.feature->showWorkspaceMessage(std::nullopt);
        QCOMPARE(f.feature->state()->workspaceMessage(), std::nullopt);
        QCOMPARE(changed.count(), 2);
    }

    void aViewCannotWriteTheState()
    {
        NavigationFlow f;
        // "Settings" is a valid raw value, so an unchanged section shows that the write itself was
        // refused, not the page name.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "DashboardNavigationState",
                                           "state.dashboardSection = \"Settings\"");
        QCOMPARE(f.section(), std::optional(DashboardSection::overview));
    }

    void aPageNamedByNoRawValueIsRefused()
    {
        NavigationFlow f;
        QSignalSpy changed(f.feature->state(), &DashboardNavigationState::dashboardSectionChanged);
        QVERIFY(!f.feature->state()->assign("dashboardSection"_L1, u"Nowhere"_s));
        QCOMPARE(f.section(), std::optional(DashboardSection::overview));
        QCOMPARE(changed.count(), 0);
        // The same call with a known raw value goes through, which ties the refusal above to the
        // value and not to the property.
        QVERIFY(f.feature->state()->assign("dashboardSection"_L1, u"Studio"_s));
        QCOMPARE(f.section(), std::optional(DashboardSection::workspace));
    }
};

} // namespace DashboardNavigationFeatureTest

// Q_OBJECT is used in a .cpp here, so the moc output must be included after the class; without it
// the meta-object is undefined and the test does not link.
QTEST_MAIN(DashboardNavigationFeatureTest::tst_DashboardNavigationFeature)
#include "tst_DashboardNavigationFeature.moc"
