#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/VoiceMemo/AudioMeterState.h"
#include "CorvaneCore/State/PlatformAppModelFactory.h"

#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "TestEnvironment.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>

namespace AppModelSharedTest {

class tst_AppModelShared : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestEnvironment::isolateUserFolders(); }
    void madeAndReleasedByItsOwnerOnTheDesktopServices();
};

void tst_AppModelShared::madeAndReleasedByItsOwnerOnTheDesktopServices()
{
    auto owned = AbstractAppModel::create(std::make_unique<PlatformAppModelFactory>());
    // Built on the real services and the placeholders, and started nowhere.
    QVERIFY(!owned->systemLoop());
    QVERIFY(!owned->agentSession().isEnabled());
    QCOMPARE(owned->deckLayout()->state()->notchLayout().orderedModules(), owned->moduleCatalogue()->visibleModules());

    // Its owner releases it with everything it made; a second one is its own.
    const QPointer<AudioMeterState> meter(owned->voiceMemo()->meter());
    const auto second = AbstractAppModel::create(std::make_unique<PlatformAppModelFactory>());
    QVERIFY(second->voiceMemo()->meter() != meter.data());
    owned.reset();
    QVERIFY(!meter);
}

} // namespace AppModelSharedTest

QTEST_MAIN(AppModelSharedTest::tst_AppModelShared)
#include "tst_AppModelShared.moc"
