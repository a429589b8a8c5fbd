// The quick launch card's helpers.
#include "CorvanePanelUI/Cards/QuickLaunch/QuickLaunchCardLogic.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeviceCardsLogicTest {

class tst_DeviceCardsLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quickLaunchTexts()
    {
        QCOMPARE(QuickLaunchCardLogic::badgeText(0), u"0/4"_s);
        QCOMPARE(QuickLaunchCardLogic::badgeText(4), u"4/4"_s);
        QCOMPARE(QuickLaunchCardLogic::toolTip(u"Files"_s, true), u"Open Files"_s);
        QCOMPARE(QuickLaunchCardLogic::toolTip(u"Files"_s, false), u"Files is no longer installed"_s);
        // A name is shown as it is, placeholders included.
        QCOMPARE(QuickLaunchCardLogic::toolTip(u"%1 %2"_s, true), u"Open %1 %2"_s);
    }
};

} // namespace DeviceCardsLogicTest

QTEST_MAIN(DeviceCardsLogicTest::tst_DeviceCardsLogic)
#include "tst_DeviceCardsLogic.moc"
