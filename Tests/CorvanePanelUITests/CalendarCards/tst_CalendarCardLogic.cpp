#include "CorvanePanelUI/Cards/Calendar/CalendarCardLogic.h"
#include "CorvanePanelUI/Cards/Calendar/CalendarCardModel.h"
#include "CorvanePanelUI/Cards/Calendar/CalendarCarousel.h"
#include "CorvanePanelUI/Cards/CardTime.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CalendarCardLogicTest {

namespace {

const QDateTime calendarCardNoon(QDate(2026, 3, 3), QTime(12, 0), Qt::UTC);

/// An event of an hour (or `minutes`) starting `offset` minutes from noon.
CalendarEvent calendarCardEvent(const QString &title, double offset, double minutes = 60)
{
    CalendarEvent event;
    event.title = title;
    event.startDate = calendarCardNoon.addMSecs(qint64(offset * 60'000));
    event.endDate = event.startDate.addMSecs(qint64(minutes * 60'000));
    event.calendar = u"Work"_s;
    return event;
}

/// Events A, B, C… an hour apart, A starting `firstOffset` minutes from noon.
QList<CalendarEvent> calendarCardDay(int count, double firstOffset)
{
    QList<CalendarEvent> events;
    for (int i = 0; i < count; ++i)
        events.append(calendarCardEvent(QString(QChar(u'A' + i)), firstOffset + i * 60.0, 50));
    return events;
}

QStringList calendarCardTitles(const QList<CalendarEvent> &events)
{
    QStringList titles;
    for (const CalendarEvent &event : events)
        titles.append(event.title);
    return titles;
}

} // namespace

/// What the calendar card shows: its carousel and default choice, its content states, the
/// texts and colour of a page at a moment, and how the chosen page follows the carousel.
class tst_CalendarCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void carousel_data()
    {
        QTest::addColumn<QList<CalendarEvent>>("timeline");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("selected");

        // Three ended (A, B, C) and six later ones (D to I).
        QTest::newRow("three ended, six to come") << calendarCardDay(9, -180) << QStringList{u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s} << u"D"_s;
        QTest::newRow("all ended") << calendarCardDay(3, -240) << QStringList{u"B"_s, u"C"_s} << u"C"_s;
        QTest::newRow("one event") << calendarCardDay(1, 30) << QStringList{u"A"_s} << u"A"_s;
        QTest::newRow("none") << QList<CalendarEvent>() << QStringList() << QString();
        QTest::newRow("one under way counts as coming") << QList{calendarCardEvent(u"Now"_s, -2, 30)} << QStringList{u"Now"_s} << u"Now"_s;
    }
    void carousel()
    {
        QFETCH(QList<CalendarEvent>, timeline);
        QFETCH(QStringList, pages);
        QFETCH(QString, selected);
        QCOMPARE(calendarCardTitles(CalendarCardLogic::carousel(timeline, calendarCardNoon)), pages);
        const std::optional<CalendarEvent> chosen = CalendarCardLogic::defaultSelection(timeline, calendarCardNoon);
        QCOMPARE(chosen ? chosen->title : QString(), selected);
    }

    void content_data()
    {
        QTest::addColumn<QList<CalendarEvent>>("timeline");
        QTest::addColumn<CalendarState>("state");
        QTest::addColumn<CalendarCardModel::Content>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("symbol");

        using M = CalendarCardModel;
        const CalendarEvent tomorrow = calendarCardEvent(u"Tomorrow"_s, 21 * 60);
        QTest::newRow("two events: paged") << calendarCardDay(2, 30) << CalendarState{CalendarState::Clear()} << M::Paged << QString() << QString() << QString();
        QTest::newRow("one event: single") << calendarCardDay(1, 30) << CalendarState{CalendarState::Clear()} << M::Single << QString() << QString() << QString();
        QTest::newRow("the feature's next event") << QList<CalendarEvent>() << CalendarState{CalendarState::Event{tomorrow}} << M::Event << QString() << QString() << QString();
        QTest::newRow("not connected") << QList<CalendarEvent>() << CalendarState{CalendarState::NotDetermined()} << M::NotDetermined << u"Calendar not connected"_s << u"Connect"_s << u"calendar.badge.plus"_s;
        QTest::newRow("checking") << QList<CalendarEvent>() << CalendarState{CalendarState::Checking()} << M::Checking << u"Checking…"_s << QString() << QString();
        QTest::newRow("denied") << QList<CalendarEvent>() << CalendarState{CalendarState::Denied()} << M::Denied << u"Access denied"_s << u"Settings"_s << u"gearshape.fill"_s;
        QTest::newRow("clear") << QList<CalendarEvent>() << CalendarState{CalendarState::Clear()} << M::Clear << u"Nothing scheduled"_s << u"Calendar"_s << u"calendar"_s;
    }
    void content()
    {
        QFETCH(QList<CalendarEvent>, timeline);
        QFETCH(CalendarState, state);
        QFETCH(CalendarCardModel::Content, content);
        QFETCH(QString, message);
        QFETCH(QString, chip);
        QFETCH(QString, symbol);
        QCOMPARE(CalendarCardModel::content(timeline, state, calendarCardNoon), content);
        QCOMPARE(CalendarCardModel::emptyMessage(content), message);
        QCOMPARE(CalendarCardModel::chipTitle(content), chip);
        QCOMPARE(CalendarCardModel::chipSymbol(content), symbol);
        if (content == CalendarCardModel::Event)
            QCOMPARE(CalendarCardModel::singleEvent(timeline, state, calendarCardNoon), state.event());

        // The card's model over the feature's state, at the time its source gives.
        CalendarFeatureState feature;
        feature.setCalendarTimeline(timeline);
        feature.setCalendar(state);
        CardTime time;
        time.setCurrent(calendarCardNoon);
        CalendarCardModel model;
        model.setTimeSource(&time);
        model.setState(&feature);
        QCOMPARE(model.content(), content);
        QCOMPARE(model.showsEvents(), content == CalendarCardModel::Paged || content == CalendarCardModel::Single
                                          || content == CalendarCardModel::Event);
        QCOMPARE(model.chipTitle(), chip);
        QCOMPARE(model.hasSingleEvent(), model.showsEvents());
    }

    // A tick of the clock moves the single page, never the content: the clock runs only while
    // events show, so the content following it would feed back into itself.
    void ticksMoveThePageNotTheContent()
    {
        CalendarFeatureState feature;
        CardTime time;
        time.setCurrent(calendarCardNoon);
        CalendarCardModel model;
        model.setTimeSource(&time);
        model.setNow(calendarCardNoon);
        model.setState(&feature);
        // A, 30 minutes from noon: one page.
        feature.setCalendarTimeline(calendarCardDay(1, 30));
        QCOMPARE(model.content(), CalendarCardModel::Single);
        QCOMPARE(model.singleEvent().title, u"A"_s);
        // Long after A ended, the carousel still holds it as the last ended event.
        QSignalSpy changed(&model, &CalendarCardModel::pageMoved);
        model.setNow(calendarCardNoon.addSecs(3 * 3600));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.content(), CalendarCardModel::Single);
        // The state changes: the content is chosen again at the source's time.
        time.setCurrent(calendarCardNoon.addSecs(3 * 3600));
        feature.setCalendar(CalendarState{CalendarState::Denied()});
        QCOMPARE(model.content(), CalendarCardModel::Single);
        feature.setCalendarTimeline({});
        QCOMPARE(model.content(), CalendarCardModel::Denied);
        QVERIFY(!model.hasSingleEvent());
    }

    void page_data()
    {
        QTest::addColumn<double>("startOffset"); // minutes from now
        QTest::addColumn<double>("length");      // minutes
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        QTest::addColumn<CalendarCardLogic::Tint>("tint");

        using L = CalendarCardLogic;
        QTest::newRow("in 4 minutes: orange") << 4.0 << 30.0 << u"UP NEXT"_s << u"In 4 min"_s << L::Imminent;
        QTest::newRow("in exactly 5 minutes: orange") << 5.0 << 30.0 << u"UP NEXT"_s << u"In 5 min"_s << L::Imminent;
        QTest::newRow("in 6 minutes: accent") << 6.0 << 30.0 << u"UP NEXT"_s << u"In 6 min"_s << L::Accent;
        QTest::newRow("started 30 seconds ago") << -0.5 << 30.0 << u"UP NEXT"_s << u"Starting"_s << L::Imminent;
        QTest::newRow("started 2 minutes ago") << -2.0 << 30.0 << u"UP NEXT"_s << u"Live now"_s << L::Imminent;
        QTest::newRow("in 59.5 minutes") << 59.5 << 30.0 << u"UP NEXT"_s << u"In 1h"_s << L::Accent;
        QTest::newRow("in 59 minutes") << 59.0 << 30.0 << u"UP NEXT"_s << u"In 59 min"_s << L::Accent;
        QTest::newRow("in 90 minutes") << 90.0 << 30.0 << u"UP NEXT"_s << u"In 1h 30m"_s << L::Accent;
        QTest::newRow("tomorrow at 09:00 from 17:40") << 920.0 << 30.0 << u"UP NEXT"_s << u"In 15h 20m"_s << L::Accent;
        QTest::newRow("ended just now") << -30.0 << 30.0 << u"EARLIER"_s << u"Ended"_s << L::Secondary;
    }
    void page()
    {
        QFETCH(double, startOffset);
        QFETCH(double, length);
        QFETCH(QString, title);
        QFETCH(QString, status);
        QFETCH(CalendarCardLogic::Tint, tint);
        const CalendarEvent event = calendarCardEvent(u"Standup"_s, startOffset, length);
        QCOMPARE(CalendarCardLogic::headerTitle(event, calendarCardNoon), title);
        QCOMPARE(CalendarCardLogic::statusText(event, calendarCardNoon), status);
        QCOMPARE(CalendarCardLogic::tintKind(event, calendarCardNoon), tint);
    }

    void headerTimeIsTheStartOrTheEnd()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const CalendarEvent event = calendarCardEvent(u"Review"_s, 90, 30); // 13:30 to 14:00 UTC
        auto shown = [&](const QDateTime &now) {
            QString text = CalendarCardLogic::headerTime(event, now, english);
            return text.replace(u'\u202f', u' ');
        };
        QCOMPARE(shown(calendarCardNoon), u"1:30 PM"_s);
        QCOMPARE(shown(calendarCardNoon.addSecs(3 * 3600)), u"2:00 PM"_s);
    }

    void carouselChoiceFollowsTheList()
    {
        CalendarCarousel carousel;
        QSignalSpy scrolls(&carousel, &CalendarCarousel::scrollRequested);
        carousel.setTimeline(calendarCardDay(9, -180));
        carousel.setNow(calendarCardNoon);
        carousel.show();
        // Opened on the first coming event, at once.
        QCOMPARE(carousel.count(), 7);
        QCOMPARE(carousel.selectedIndex(), 2);
        QCOMPARE(scrolls.takeLast(), (QVariantList{2, false}));

        // A dot chooses its page, with the animation.
        carousel.select(4);
        QCOMPARE(carousel.selectedIndex(), 4);
        QCOMPARE(carousel.selection()->title, u"F"_s);
        QCOMPARE(scrolls.takeLast(), (QVariantList{4, true}));

        // A tick that leaves the list as it was keeps the choice, though nothing scrolls.
        carousel.setNow(calendarCardNoon.addSecs(15));
        QCOMPARE(carousel.selectedIndex(), 4);
        QVERIFY(scrolls.isEmpty());

        // D ends: the list changes, F is still in it and has not ended, so it stays chosen.
        carousel.setNow(calendarCardNoon.addSecs(60 * 60));
        QCOMPARE(calendarCardTitles(carousel.events()).first(), u"C"_s);
        QCOMPARE(carousel.selection()->title, u"F"_s);
        QCOMPARE(scrolls.takeLast(), (QVariantList{int(carousel.events().indexOf(*carousel.selection())), false}));
    }

    void anEndedChoiceMovesOnlyWhenTheListChanges()
    {
        CalendarCarousel carousel;
        // A at noon for 50 minutes, B at 13:00, C at 14:00.
        carousel.setTimeline(calendarCardDay(3, 0));
        carousel.setNow(calendarCardNoon);
        carousel.show();
        carousel.select(0);
        QCOMPARE(carousel.selection()->title, u"A"_s);
        // A ends at 12:50, but the list (A, B, C) stays the same: A stays chosen.
        carousel.setNow(calendarCardNoon.addSecs(55 * 60));
        QCOMPARE(carousel.count(), 3);
        QCOMPARE(carousel.selection()->title, u"A"_s);
        QCOMPARE(CalendarCardLogic::headerTitle(*carousel.selection(), carousel.now()), u"EARLIER"_s);
        // The list changes when a new event arrives: the ended choice gives way to B.
        QSignalSpy scrolls(&carousel, &CalendarCarousel::scrollRequested);
        carousel.setTimeline(calendarCardDay(3, 0) << calendarCardEvent(u"D"_s, 300));
        QCOMPARE(carousel.selection()->title, u"B"_s);
        QCOMPARE(scrolls.takeLast(), (QVariantList{1, false}));
    }

    void aChoiceIsItsWholeValue()
    {
        CalendarCarousel carousel;
        carousel.setTimeline(calendarCardDay(3, 30));
        carousel.setNow(calendarCardNoon);
        carousel.show();
        carousel.select(2);
        // C is renamed: a different event, so the choice returns to the default.
        QList<CalendarEvent> renamed = calendarCardDay(3, 30);
        renamed[2].title = u"C (moved)"_s;
        carousel.setTimeline(renamed);
        QCOMPARE(carousel.selectedIndex(), 0);
    }
};

} // namespace CalendarCardLogicTest

QTEST_MAIN(CalendarCardLogicTest::tst_CalendarCardLogic)
#include "tst_CalendarCardLogic.moc"
