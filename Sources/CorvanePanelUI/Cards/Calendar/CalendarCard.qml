pragma ComponentBehavior: Bound
import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// Today's events as a short carousel (the last two that ended, the next five), one page each
// with page dots under them; one event alone as a single page; else the model's next event,
// or why there is none with the one action that helps. Pages are read again every 15 seconds
// while the card shows, so countdowns and colours keep up between the calendar's refreshes.
Item {
    id: card

    required property CalendarFeature calendar
    property color accent: "blue"
    // Where the time comes from: the feature's clock, or a test's.
    property CardTime time: null

    readonly property CalendarFeatureState calendarState: calendar.state
    // The content is chosen when the calendar's state changes, at that moment's time; the
    // clock's ticks move only the pages.
    readonly property CalendarCardModel model: CalendarCardModel {
        state: card.calendarState
        timeSource: card.time ?? card.calendar
        now: clock.now
    }
    readonly property bool showsEvents: model.showsEvents

    CardClock {
        id: clock
        objectName: "calendarTick"
        period: 15
        running: card.visible && card.showsEvents
        source: card.time ?? card.calendar
    }

    implicitWidth: 120
    implicitHeight: 96

    // Made in place, so the pages below reach the card by its id.
    ContextLoader {
        id: content
        objectName: "calendarContent"
        anchors.fill: parent
        sourceComponent: card.model.content === CalendarCardModel.Paged ? pagedComponent : card.showsEvents ? singleComponent : emptyComponent
    }

    Component {
        id: singleComponent
        CalendarEventPage {
            id: single
            objectName: "calendarSinglePage"
            event: card.model.singleEvent
            now: clock.now
            accent: card.accent
            onTitleClicked: card.calendar.openCalendarApp()
            onJoinClicked: card.calendar.openEvent(single.event)
        }
    }

    Component {
        id: emptyComponent
        CalendarEmptyState {
            id: empty
            objectName: "calendarEmpty"
            model: card.model
            connecting: card.calendarState.calendarConnecting
            accent: card.accent
            onChipClicked: {
                switch (card.model.content) {
                case CalendarCardModel.NotDetermined:
                    card.calendar.connectCalendar()
                    break
                case CalendarCardModel.Denied:
                    card.calendar.openPrivacySettings("Privacy_Calendars")
                    break
                case CalendarCardModel.Clear:
                    card.calendar.openCalendarApp()
                    break
                default:
                    break
                }
            }
        }
    }

    Component {
        id: pagedComponent
        Item {
            id: paged
            objectName: "calendarPaged"

            CalendarCarousel {
                id: carousel
                objectName: "calendarCarousel"
                timeline: card.calendarState.calendarTimeline
                now: clock.now
                onScrollRequested: (index, animated) => paged.scrollTo(index, animated)
            }
            Component.onCompleted: carousel.show()

            // A dot click glides on the deck's state spring; every other move jumps.
            // The page the pager was last put on, kept when the card is resized.
            property int pageIndex: 0
            property real scrollFrom: 0
            property real scrollTarget: 0
            property real scrollProgress: 1
            function scrollTo(index: int, animated: bool) {
                pageIndex = index
                if (!animated || Motion.reduce) {
                    scrollAnimation.stop()
                    scrollProgress = 1
                    jump()
                    return
                }
                // Where the page lies, as the pager itself places it, then glide there.
                scrollFrom = pager.contentX
                jump()
                scrollTarget = pager.contentX
                pager.contentX = scrollFrom
                scrollProgress = 0
                scrollAnimation.restart()
            }
            // Straight to the page, once the pages have their size.
            function jump() {
                pager.forceLayout()
                pager.positionViewAtIndex(pageIndex, ListView.Beginning)
            }
            onScrollProgressChanged: {
                if (scrollAnimation.running)
                    pager.contentX = scrollFrom + (scrollTarget - scrollFrom) * DeckMotion.state.valueAt(scrollProgress)
            }
            NumberAnimation {
                id: scrollAnimation
                target: paged
                property: "scrollProgress"
                from: 0
                to: 1
                duration: DeckMotion.state.duration
            }

            Timer {
                id: jumpLater
                interval: 0
                onTriggered: paged.jump()
            }

            ListView {
                id: pager
                objectName: "calendarPager"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: dots.top
                anchors.bottomMargin: 2
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: carousel.events
                // At most seven pages: all of them are kept built.
                cacheBuffer: Math.max(0, carousel.count * width)
                // Every page is as wide as the pager.
                onWidthChanged: if (!scrollAnimation.running) jumpLater.restart()
                onMovementEnded: paged.pageIndex = indexAt(contentX + width / 2, height / 2)
                delegate: Item {
                    id: slot
                    required property calendarEvent modelData
                    width: pager.width
                    height: pager.height

                    CalendarEventPage {
                        objectName: "calendarPage"
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        event: slot.modelData
                        now: clock.now
                        accent: card.accent
                        onTitleClicked: card.calendar.openCalendarApp()
                        onJoinClicked: card.calendar.openEvent(slot.modelData)
                    }
                }
            }

            Row {
                id: dots
                objectName: "calendarDots"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                spacing: 5

                Repeater {
                    model: carousel.events
                    Item {
                        id: dot
                        required property int index
                        required property calendarEvent modelData
                        objectName: "calendarDot" + index
                        readonly property bool selected: index === carousel.selectedIndex
                        width: 10
                        height: 10
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.title
                        Accessible.onPressAction: carousel.select(index)

                        Rectangle {
                            anchors.centerIn: parent
                            width: 5
                            height: 5
                            radius: 2.5
                            color: dot.selected ? card.accent : Qt.rgba(1, 1, 1, 0.25)
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: carousel.select(dot.index)
                        }
                    }
                }
            }
        }
    }
}
