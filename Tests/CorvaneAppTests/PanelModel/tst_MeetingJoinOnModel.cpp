#include "PanelOnModel.h"

#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneModels/Calendar/CalendarState.h"
#include "CorvaneModels/System/SystemEvent.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace MeetingJoinOnModelTest {

/// The meeting banner's "Join" in the collapsed panel on the application's model: a click on
/// the rendered button opens the meeting's link through the application's link opener.
class tst_MeetingJoinOnModel : public QObject
{
    Q_OBJECT

private slots:
    void joinOpensTheMeetingLink();
};

void tst_MeetingJoinOnModel::joinOpensTheMeetingLink()
{
    PanelOnModel panel;
    AbstractAppModel &model = panel.model;
    const QUrl link(u"https://meet.example.test/standup-42"_s);
    CalendarEvent meeting;
    meeting.title = u"Stand-up"_s;
    meeting.calendar = u"Work"_s;
    meeting.startDate = model.now().addSecs(240);
    meeting.endDate = meeting.startDate.addSecs(900);
    meeting.url = link;
    model.calendar()->state()->setCalendar(CalendarState{CalendarState::Event{meeting}});
    model.systemBanners()->showSystemEvent(SystemEvent{.eyebrow = u"UP NEXT"_s,
                                                       .title = meeting.title,
                                                       .detail = u"in 4 min"_s,
                                                       .symbol = u"video"_s,
                                                       .action = SystemEventAction::joinMeeting});

    QQuickWindow &window = panel.controller.panel();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QQuickItem *join = nullptr;
    QTRY_VERIFY((join = findItemNamed(panel.controller.rootView(), u"joinButton"_s)) && join->isVisible()
                && join->width() > 0);
    QVERIFY(panel.factory->openedLinks.isEmpty());

    // The strip may still be sliding into place, so the click goes where the button is now
    // until the link has gone out.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        if (!panel.factory->openedLinks.isEmpty())
            return true;
        QTest::mouseClick(&window, Qt::LeftButton, {}, join->mapToScene(join->boundingRect().center()).toPoint());
        return !panel.factory->openedLinks.isEmpty();
    }(), 10'000);
    QCOMPARE(panel.factory->openedLinks, QList<QUrl>{link});
}

} // namespace MeetingJoinOnModelTest

QTEST_MAIN(MeetingJoinOnModelTest::tst_MeetingJoinOnModel)
#include "tst_MeetingJoinOnModel.moc"
