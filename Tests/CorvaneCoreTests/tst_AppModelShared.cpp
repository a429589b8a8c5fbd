#include "CorvaneCore/State/AppModel.h"

#include "CorvaneServices/Agent/ComputerAgentSession.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "TestEnvironment.h"

#include <QtTest/QTest>

class tst_AppModelShared : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestEnvironment::isolateUserFolders(); }
    void sharedIsMadeOnceFromTheDesktopServices();
};

void tst_AppModelShared::sharedIsMadeOnceFromTheDesktopServices()
{
    AppModel &first = AppModel::shared();
    AppModel &second = AppModel::shared();
    QCOMPARE(&first, &second);
    QCOMPARE(AppModel::create(nullptr, nullptr), &first);
    // Built on the real services and the placeholders, and started nowhere.
    QVERIFY(first.stateA() && first.stateB());
    QVERIFY(!first.pollTask);
    QVERIFY(!first.agent().isEnabled());
    QCOMPARE(first.notchLayout().orderedModules(), first.visibleModules());
}

QTEST_MAIN(tst_AppModelShared)
#include "tst_AppModelShared.moc"
