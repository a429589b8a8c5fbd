#include "CorvaneCore/Schedule/ModuleLoop.h"
#include "CorvaneCore/Schedule/StoreLoop.h"
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Updates/UpdatesFeature.h"
#include "ModelUnderTest.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ModelLoopsBenchmarkTest {

/// What one pass of the system loop costs, without the media read (a player call over D-Bus
/// whose cost is the player's): focus, clipboard, keep-awake, monitor, screen time and adhan.
class tst_ModelLoopsBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void systemPassWithoutMedia()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        model.moduleCatalogue()->state()->setEnabledModules({ModuleID::focus, ModuleID::shortcuts, ModuleID::clipboardHistory,
                                 ModuleID::systemMonitor, ModuleID::screenTime, ModuleID::prayer});
        model.prayer()->state()->setAdhanEnabled(true);
        PrayerSchedule schedule;
        schedule.times = {PrayerTime{.name = u"Fajr"_s, .value = u"05:45"_s},
                          PrayerTime{.name = u"Dhuhr"_s, .value = u"13:10"_s}};
        model.prayer()->state()->setPrayer(schedule);
        model.media()->setPendingMediaCommands(1);
        test.settleAndForget();
        model.setOperationTrace(nullptr);
        model.start();
        AsyncTestSupport::settle();
        // Only the system loop runs on.
        for (const TaskHandle *task :
             {&model.moduleLoop()->task(), &model.storeLoop()->task(), &model.updates()->updateCheckTask()})
            task->cancel();
        AsyncTestSupport::settle();

        QBENCHMARK {
            test.factory->manualClock.advance(SystemLoop::idlePollPause);
            QCoreApplication::processEvents();
        }
    }
};

} // namespace ModelLoopsBenchmarkTest

QTEST_MAIN(ModelLoopsBenchmarkTest::tst_ModelLoopsBenchmark)
#include "tst_ModelLoopsBenchmark.moc"
