pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The big calendar: the month's six weeks of days under a header that pages between months,
// and beside them the selected day's agenda; without calendar access, a prompt in their
// place. The month, the day and the events live in the calendar feature; every control asks it.
Item {
    id: band
    objectName: "BigCalendarBand"

    required property CalendarFeature calendar
    // Where the time comes from: the feature's clock, or a test's.
    property CardTime time: null
    // The week's first day, 1 (Monday) to 7; 0 for the user's locale's.
    property int firstDayOfWeek: 0

    readonly property CalendarFeatureState calendarState: calendar.state
    readonly property color tint: Appearance.systemColor("red", true)
    readonly property bool accessDenied: calendarState.calendar.kind === CalendarCase.Denied
    readonly property bool showsPrompt: BandViewLogic.needsCalendarAccess(calendarState.calendar)
    // The side the next month comes in from: -1 after going back, +1 after forward or today.
    property real direction: 1
    // True while the selection ring glides from the old day to the tapped one.
    property bool ringGliding: false
    // True from a day tap until the new day's agenda starts to fade in.
    property bool agendaFades: false

    // A tap selects the day inside the tap's spring, unless the desktop asks for less motion:
    // within the month the ring glides there, and the agenda cross-fades to the new day.
    function tapDay(index: int) {
        const repeater = cellRepeater
        const from = grid.selectedIndex >= 0 ? repeater.itemAt(grid.selectedIndex) : null
        const to = repeater.itemAt(index) as BigCalendarDayCell
        if (!Motion.reduce && from && to && from !== to && to.day.inMonth) {
            glideRing.fromX = from.x
            glideRing.fromY = from.y
            glideRing.toX = to.x
            glideRing.toY = to.y
            glideRing.width = to.width
            glideRing.height = to.height
            glideRing.progress = 0
            ringGliding = true
            glide.restart()
        }
        agendaFades = !Motion.reduce && index !== grid.selectedIndex
        calendar.selectBigCalendarDay(grid.cellDate(index))
    }

    BigCalendarGrid {
        id: grid
        objectName: "bigCalendarGrid"
        month: band.calendarState.bigCalendarMonth
        selectedDay: band.calendarState.bigCalendarSelectedDay
        events: band.calendarState.bigCalendarEvents
        tint: band.tint
        source: band.time ?? band.calendar
        firstDayOfWeek: band.firstDayOfWeek
    }

    // Coming on screen loads the shown month's events.
    Component.onCompleted: if (visible) calendar.loadBigCalendar()
    onVisibleChanged: if (visible) calendar.loadBigCalendar()

    implicitWidth: 560
    implicitHeight: 236

    component PageButton: Item {
        id: pageButton
        property string symbol
        property string label
        signal clicked()
        width: 20
        height: 20
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: clicked()
        ToolTip.visible: pageArea.containsMouse
        ToolTip.text: label
        ToolTip.delay: 600
        CardPressStyle {
            anchors.fill: parent
            pressed: pageArea.pressed && pageArea.containsMouse
            Symbol {
                anchors.centerIn: parent
                name: pageButton.symbol
                size: 7
                color: band.tint
            }
        }
        MouseArea {
            id: pageArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: pageButton.clicked()
        }
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 8
        anchors.bottomMargin: 8

        DeckCardHeader {
            id: header
            objectName: "bigCalendarHeader"
            anchors.top: parent.top
            width: parent.width
            symbol: "calendar"
            title: grid.title
            tint: band.tint

            Row {
                spacing: 2

                PageButton {
                    objectName: "bigCalendarBack"
                    symbol: "chevron.left"
                    label: "Previous month"
                    onClicked: {
                        band.direction = -1
                        band.calendar.shiftBigCalendarMonth(-1)
                    }
                }
                Item {
                    id: todayButton
                    objectName: "bigCalendarToday"
                    enabled: !grid.isShowingToday
                    opacity: enabled ? 1 : 0.4
                    width: todayText.implicitWidth + 8
                    height: 20
                    Accessible.role: Accessible.Button
                    Accessible.name: todayText.text
                    Accessible.onPressAction: if (enabled) todayArea.clicked(null)
                    CardPressStyle {
                        anchors.fill: parent
                        pressed: todayArea.pressed && todayArea.containsMouse
                        Text {
                            id: todayText
                            anchors.centerIn: parent
                            text: qsTr("Today")
                            textFormat: Text.PlainText
                            font.pixelSize: 8
                            font.weight: Font.Bold
                            color: band.tint
                        }
                    }
                    MouseArea {
                        id: todayArea
                        anchors.fill: parent
                        onClicked: {
                            band.direction = 1
                            band.calendar.showBigCalendarToday()
                        }
                    }
                }
                PageButton {
                    objectName: "bigCalendarForward"
                    symbol: "chevron.right"
                    label: "Next month"
                    onClicked: {
                        band.direction = 1
                        band.calendar.shiftBigCalendarMonth(1)
                    }
                }
            }
        }

        // Without access: the prompt in place of grid and agenda.
        Column {
            id: accessPrompt
            objectName: "bigCalendarPrompt"
            visible: band.showsPrompt
            anchors.centerIn: content
            spacing: 6

            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "calendar.badge.exclamationmark"
                size: 22
                color: band.tint
            }
            Text {
                objectName: "bigCalendarPromptTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: band.accessDenied ? qsTr("Calendar access is off") : qsTr("Connect your calendars")
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
            // The calendars read are the ones added in Corvane's calendar settings (or the
            // desktop's own): the prompt says where, and its button leads there.
            Text {
                objectName: "bigCalendarPromptDetail"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(band.width - 40, 320)
                text: band.accessDenied
                      ? qsTr("None of the added calendars can be read. Check them in the calendar settings.")
                      : qsTr("Add a calendar file or address in the calendar settings.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 9
            }
            Button {
                objectName: "bigCalendarPromptButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: band.accessDenied ? qsTr("Open Calendar Settings") : qsTr("Connect")
                font.pixelSize: 9
                font.weight: Font.DemiBold
                palette.button: Qt.rgba(band.tint.r, band.tint.g, band.tint.b, 0.25)
                palette.buttonText: "white"
                onClicked: {
                    // The state is read again: it may have changed since the prompt was drawn.
                    if (band.calendarState.calendar.kind === CalendarCase.Denied)
                        band.calendar.openPrivacySettings("Privacy_Calendars")
                    else
                        band.calendar.connectCalendar()
                }
            }
        }

        Item {
            id: content
            objectName: "bigCalendarContent"
            visible: !band.showsPrompt
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.topMargin: 6
            anchors.bottom: parent.bottom

            readonly property real columnWidth: (width - 24.5) / 2

            // The month column: the weekday row and the six weeks.
            Item {
                id: monthColumn
                width: content.columnWidth
                height: parent.height

                Row {
                    id: weekdays
                    objectName: "bigCalendarWeekdays"
                    width: parent.width
                    Repeater {
                        model: grid.weekdaySymbols
                        Text {
                            required property string modelData
                            width: weekdays.width / 7
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.55)
                            font.pixelSize: 7
                            font.weight: Font.DemiBold
                        }
                    }
                }

                // Clipped, so a sliding month never draws outside it.
                Item {
                    id: gridFrame
                    anchors.top: weekdays.bottom
                    anchors.topMargin: 2
                    anchors.bottom: parent.bottom
                    width: parent.width
                    clip: true

                    // A new month slides in from the side the last paging step set while the
                    // old one slides half as far the other way, both fading, on the month
                    // spring; the same month number (a year away) changes in place. Under reduce
                    // motion, or while the band is hidden, the new month is there at once.
                    property real slideDirection: 1
                    // The old month's cells as they were drawn, while it leaves.
                    property var leavingCells: [] // bigCalendarCell values: Qt 6.4's compiler empties a typed list of a value type
                    // What the grid drew before its latest change; the first month shows at once.
                    property int lastMonth: 0
                    property var lastCells: [] // bigCalendarCell values: Qt 6.4's compiler empties a typed list of a value type
                    Component.onCompleted: {
                        lastMonth = grid.monthNumber
                        lastCells = grid.cells
                    }
                    Connections {
                        target: grid
                        function onChanged() {
                            if (grid.monthNumber !== gridFrame.lastMonth) {
                                gridFrame.leavingCells = gridFrame.lastCells
                                gridFrame.slideDirection = band.direction
                                monthSlide.run(0, 1)
                            }
                            gridFrame.lastMonth = grid.monthNumber
                            gridFrame.lastCells = grid.cells
                        }
                    }
                    DeckFollower {
                        id: monthSlide
                        objectName: "bigCalendarMonthSlide"
                        target: 1
                        animation: grid.monthChange
                        instant: Motion.reduce
                        active: band.visible
                    }

                    Grid {
                        id: leavingMonth
                        objectName: "bigCalendarLeavingCells"
                        visible: monthSlide.running
                        width: parent.width
                        x: -8 * gridFrame.slideDirection * monthSlide.value
                        opacity: 1 - Math.max(0, Math.min(1, monthSlide.value))
                        columns: 7
                        rowSpacing: 1
                        columnSpacing: 1
                        Repeater {
                            model: leavingMonth.visible ? gridFrame.leavingCells : []
                            BigCalendarDayCell {
                                required property bigCalendarCell modelData
                                day: modelData
                                tint: band.tint
                                enabled: false
                                width: (gridFrame.width - 6) / 7
                                height: (gridFrame.height - 5) / 6
                            }
                        }
                    }

                    // The one ring that moves between days, on the deck's layout spring.
                    Rectangle {
                        id: glideRing
                        objectName: "bigCalendarGlideRing"
                        property real fromX: 0
                        property real fromY: 0
                        property real toX: 0
                        property real toY: 0
                        property real progress: 1
                        readonly property real eased: DeckMotion.layout.valueAt(progress)
                        visible: band.ringGliding
                        z: 1
                        x: cells.x + fromX + (toX - fromX) * eased
                        y: cells.y + fromY + (toY - fromY) * eased
                        radius: 6
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.rgba(band.tint.r, band.tint.g, band.tint.b, 0.7)
                    }
                    NumberAnimation {
                        id: glide
                        target: glideRing
                        property: "progress"
                        from: 0
                        to: 1
                        duration: DeckMotion.layout.duration
                        onFinished: band.ringGliding = false
                    }

                    Grid {
                        id: cells
                        objectName: "bigCalendarCells"
                        width: parent.width
                        x: 16 * gridFrame.slideDirection * (1 - monthSlide.value)
                        opacity: Math.max(0, Math.min(1, monthSlide.value))
                        columns: 7
                        rowSpacing: 1
                        columnSpacing: 1

                        Repeater {
                            id: cellRepeater
                            objectName: "bigCalendarCellRepeater"
                            model: grid.cells
                            BigCalendarDayCell {
                                required property int index
                                required property bigCalendarCell modelData
                                objectName: "bigCalendarDay" + index
                                day: modelData
                                tint: band.tint
                                showsRing: !band.ringGliding
                                width: (gridFrame.width - 6) / 7
                                height: (gridFrame.height - 5) / 6
                                onClicked: band.tapDay(index)
                            }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "bigCalendarDivider"
                x: monthColumn.width + 12
                width: 0.5
                height: parent.height
                color: Qt.rgba(1, 1, 1, 0.08)
            }

            // A tapped day's agenda takes the place of the old one on the tap's spring: the old
            // fades out while the new fades in. Any other change, a tap under reduce motion, or
            // one while the band is hidden shows the new agenda at once.
            Item {
                id: agendaFrame
                x: monthColumn.width + 24.5
                width: content.columnWidth
                height: parent.height

                // What the agenda drew before its latest change, and the page fading out.
                property bigCalendarAgendaPage shownPage
                property bigCalendarAgendaPage leavingPage
                // An empty page, for the fading agenda at rest.
                property bigCalendarAgendaPage restingPage
                property real shownKey: 0
                Component.onCompleted: {
                    shownPage = grid.agenda
                    shownKey = grid.agendaKey
                }
                Connections {
                    target: grid
                    function onChanged() {
                        if (grid.agendaKey !== agendaFrame.shownKey && band.agendaFades) {
                            band.agendaFades = false
                            agendaFrame.leavingPage = agendaFrame.shownPage
                            agendaFade.run(0, 1)
                        }
                        agendaFrame.shownPage = grid.agenda
                        agendaFrame.shownKey = grid.agendaKey
                    }
                }
                DeckFollower {
                    id: agendaFade
                    objectName: "bigCalendarAgendaFade"
                    target: 1
                    animation: DeckMotion.layout
                    instant: Motion.reduce
                    active: band.visible
                }

                BigCalendarAgenda {
                    id: agenda
                    objectName: "bigCalendarAgenda"
                    anchors.fill: parent
                    opacity: Math.max(0, Math.min(1, agendaFade.value))
                    page: grid.agenda
                    tint: band.tint
                    onOpenRequested: index => band.calendar.openWebPage(grid.rowLink(index))
                }
                // Drawn only while it fades; at rest it holds no rows.
                BigCalendarAgenda {
                    objectName: "bigCalendarLeavingAgenda"
                    anchors.fill: parent
                    // Beneath the new agenda, which a search by name finds first.
                    z: -1
                    visible: agendaFade.running
                    page: visible ? agendaFrame.leavingPage : agendaFrame.restingPage
                    tint: band.tint
                    enabled: false
                    opacity: 1 - Math.max(0, Math.min(1, agendaFade.value))
                }
            }
        }
    }
}
