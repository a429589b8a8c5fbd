#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/ScreenTime/ScreenTimeFeature.h"
#include "CorvaneServices/ScreenTime/FrontmostAppTracker.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ScreenTimeFeatureTest {

namespace {

/// A window system whose frontmost application the test sets.
class FrontWindow final : public FrontmostAppTracker
{
public:
    std::optional<FrontmostApp> front = FrontmostApp{u"org.example.Editor"_s, u"Editor"_s, true};
    bool available = true;

    [[nodiscard]] bool isAvailable() const override { return available; }
    std::optional<FrontmostApp> frontmostApp() override { return front; }
};

/// The feature on settings in memory, the manual clock and a window the test brings forward;
/// its module in use while `followed` says so.
struct ScreenTimeFlow {
    FeatureTestContext context;
    FrontWindow window;
    bool followed = true;
    ScreenTimeService service{*context.settings, window, context.now()};
    ScreenTimeFeature feature{context.context(), service, [this] { return followed; }};

    ScreenTimeFlow() { feature.beginFollowing(); }

    void advance(double seconds) { context.clock.advance(seconds); }
    [[nodiscard]] double secondsOf(const QString &name) const
    {
        for (const ScreenTimeApp &app : feature.state()->screenTime().apps) {
            if (app.name == name)
                return app.seconds;
        }
        return 0;
    }
    [[nodiscard]] qsizetype samples() const { return context.traced.count(u"sampleScreenTime"_s); }
};

} // namespace

/// Screen time on its feature: samples credit the window in front while the module is in use,
/// time away and time unfollowed are nobody's, a reset starts the day over and is stored, and
/// the views cannot write the state.
class tst_ScreenTimeFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theStateSaysWhetherTheWindowInFrontCanBeTold()
    {
        ScreenTimeFlow f;
        QVERIFY(f.feature.state()->screenTimeAvailable());
        f.window.available = false;
        f.feature.sampleScreenTime();
        QVERIFY(!f.feature.state()->screenTimeAvailable());
    }

    void samplesCreditTheWindowInFront()
    {
        ScreenTimeFlow f;
        QCOMPARE(f.feature.state()->screenTime(), ScreenTimeSnapshot::empty());
        f.feature.sampleScreenTime();
        f.advance(600);
        f.feature.sampleScreenTime();
        QCOMPARE(f.secondsOf(u"Editor"_s), 600.0);
        QCOMPARE(f.feature.state()->screenTime().foregroundAppName, std::optional(u"Editor"_s));
    }

    void nothingIsSampledWhileTheModuleIsOff()
    {
        ScreenTimeFlow f;
        f.followed = false;
        f.feature.sampleScreenTime();
        f.feature.followUserAway(true);
        QCOMPARE(f.samples(), 0);
        QCOMPARE(f.feature.state()->screenTime(), ScreenTimeSnapshot::empty());
    }

    void timeUnfollowedIsNobodys()
    {
        ScreenTimeFlow f;
        f.feature.sampleScreenTime();
        f.advance(60);
        f.followed = false;
        f.feature.followModules();
        f.advance(600);
        f.followed = true;
        // Turned on again: the time since the last sample, while nobody followed the windows,
        // counts for nobody; from there on it counts again.
        f.feature.followModules();
        QCOMPARE(f.secondsOf(u"Editor"_s), 0.0);
        f.advance(30);
        f.feature.sampleScreenTime();
        QCOMPARE(f.secondsOf(u"Editor"_s), 30.0);
    }

    void timeAwayIsNobodys()
    {
        ScreenTimeFlow f;
        f.feature.sampleScreenTime();
        f.advance(120);
        f.feature.followUserAway(true);
        f.advance(600);
        f.feature.followUserAway(false);
        f.advance(300);
        f.feature.sampleScreenTime();
        QCOMPARE(f.secondsOf(u"Editor"_s), 420.0);
    }

    void resetStartsTheDayOverAndStoresIt()
    {
        ScreenTimeFlow f;
        f.feature.sampleScreenTime();
        f.advance(600);
        f.feature.sampleScreenTime();
        QVERIFY(f.feature.state()->screenTime().totalSeconds > 0);
        const auto storedTotals = [&f] { return f.context.settings->map(u"screenTimeTotals"_s).value_or(QVariantMap()); };
        QVERIFY(!storedTotals().isEmpty());

        f.feature.resetScreenTime();

        QCOMPARE(f.feature.state()->screenTime().totalSeconds, 0.0);
        QVERIFY(f.context.traced.contains(u"resetScreenTime"_s));
        // Stored at once, under the service's own key.
        QVERIFY(storedTotals().isEmpty());
    }

    void viewsCannotWriteTheState()
    {
        ScreenTimeFlow f;
        ReadOnlyStateCheck::assignFromView(f.feature.state(), "ScreenTimeState", "state.screenTime = state.screenTime");
    }
};

} // namespace ScreenTimeFeatureTest

QTEST_MAIN(ScreenTimeFeatureTest::tst_ScreenTimeFeature)
#include "tst_ScreenTimeFeature.moc"
