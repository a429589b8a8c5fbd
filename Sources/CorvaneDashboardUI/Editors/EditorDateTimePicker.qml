pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A date with its hour and minute: its label, then a button showing the day that opens a month
// to pick the day in, with the hour and minute fields beside it. A pick is handed back through
// `picked`; the moment lives with the caller. With `earliest` set, nothing before that minute
// can be picked: earlier days are greyed and an earlier hour or minute moves up to it.
// In the month, the arrow keys move a day or a week, Page Up and Page Down a month, Return or
// Space picks and Escape closes.
RowLayout {
    id: picker

    property string label
    property date date: new Date()
    /// No moment before this one's minute can be picked; an invalid date sets no bound.
    property date earliest: new Date(NaN)
    property bool dark: Appearance.dashboardDark

    signal picked(date date)

    readonly property bool bounded: !isNaN(earliest.getTime())
    readonly property date floor: bounded ? new Date(earliest.getFullYear(), earliest.getMonth(), earliest.getDate(),
                                                     earliest.getHours(), earliest.getMinutes())
                                          : earliest
    /// The day the month's keyboard focus is on, at local noon so that adding days never
    /// crosses a midnight shifted by daylight saving.
    property date cursor: new Date()

    spacing: 12

    onDateChanged: showTime()
    Component.onCompleted: showTime()

    /// The moment, never before the floor.
    function bound(moment: date): date {
        // By their times: Qt 6.4's compiled code does not compare two dates as moments.
        return bounded && moment.getTime() < floor.getTime() ? floor : moment
    }
    function choose(year: int, month: int, day: int, hour: int, minute: int): void {
        picked(bound(new Date(year, month, day, hour, minute)))
        // The caller may keep the moment it had (a bound pick of the same minute): the fields
        // show the moment held, not what was typed.
        showTime()
    }
    function showTime(): void {
        hourField.value = date.getHours()
        minuteField.value = date.getMinutes()
    }
    function pickable(year: int, month: int, day: int): bool {
        return !bounded || new Date(year, month, day + 1).getTime() > floor.getTime()
    }
    function moveCursor(days: int, months: int): void {
        const target = ModuleEditorTexts.movedDay(cursor, days, months)
        if (pickable(target.getFullYear(), target.getMonth(), target.getDate()))
            cursor = target
        else if (bounded)
            cursor = ModuleEditorTexts.movedDay(floor, 0, 0)
    }
    function chooseDay(year: int, month: int, day: int): void {
        if (!pickable(year, month, day))
            return
        choose(year, month, day, date.getHours(), date.getMinutes())
        monthPopup.close()
    }

    Text {
        text: picker.label
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(picker.dark, 0)
        Layout.fillWidth: true
    }
    EditorButton {
        id: dayButton

        objectName: "dayButton"
        text: ModuleEditorTexts.shortDay(picker.date)
        symbol: "calendar"
        dark: picker.dark
        onClicked: monthPopup.open()

        Popup {
            id: monthPopup

            objectName: "monthPopup"
            y: parent.height + 4
            padding: 8
            focus: true

            onAboutToShow: {
                const shown = picker.bound(picker.date)
                picker.cursor = new Date(shown.getFullYear(), shown.getMonth(), shown.getDate(), 12)
            }
            onOpened: grid.forceActiveFocus()
            onClosed: dayButton.forceActiveFocus()

            ColumnLayout {
                spacing: 4

                RowLayout {
                    EditorButton {
                        objectName: "previousMonth"
                        text: "‹"
                        dark: picker.dark
                        focusPolicy: Qt.NoFocus
                        enabled: !picker.bounded || new Date(grid.year, grid.month, 1) > picker.floor
                        onClicked: picker.moveCursor(0, -1)
                    }
                    Text {
                        objectName: "monthTitle"
                        text: ModuleEditorTexts.monthTitle(grid.year, grid.month)
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        font: DashboardFonts.callout
                        color: DashboardSurfaceStyle.textColor(picker.dark, 0)
                        Layout.fillWidth: true
                    }
                    EditorButton {
                        objectName: "nextMonth"
                        text: "›"
                        dark: picker.dark
                        focusPolicy: Qt.NoFocus
                        onClicked: picker.moveCursor(0, 1)
                    }
                }
                DayOfWeekRow {
                    font: DashboardFonts.caption
                    Layout.fillWidth: true
                }
                // Six weeks from the week holding the month's first day, as the row of weekday
                // names above counts them; cells of the months around keep their places unseen.
                GridLayout {
                    id: grid

                    property int month: picker.cursor.getMonth()
                    property int year: picker.cursor.getFullYear()
                    readonly property date firstShown: ModuleEditorTexts.monthGridStart(year, month)
                    readonly property date today: new Date()
                    property font font: DashboardFonts.callout

                    objectName: "monthGrid"
                    columns: 7
                    rowSpacing: 6
                    columnSpacing: 6
                    focus: true
                    activeFocusOnTab: true
                    // The grid spreads its six rows of days over the height it is given.
                    Layout.preferredWidth: 7 * 30 + 6 * columnSpacing
                    Layout.preferredHeight: 6 * 24 + 5 * rowSpacing
                    Layout.fillWidth: true

                    Keys.onPressed: event => {
                        const steps = {
                            [Qt.Key_Left]: [-1, 0], [Qt.Key_Right]: [1, 0], [Qt.Key_Up]: [-7, 0],
                            [Qt.Key_Down]: [7, 0], [Qt.Key_PageUp]: [0, -1], [Qt.Key_PageDown]: [0, 1]
                        }
                        const step = steps[event.key]
                        if (step) {
                            picker.moveCursor(step[0], step[1])
                            event.accepted = true
                        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                            picker.chooseDay(picker.cursor.getFullYear(), picker.cursor.getMonth(), picker.cursor.getDate())
                            event.accepted = true
                        }
                    }

                    Repeater {
                        model: 42

                        delegate: Rectangle {
                            id: cell

                            required property int index
                            readonly property date shown: ModuleEditorTexts.movedDay(grid.firstShown, index, 0)
                            readonly property int day: shown.getDate()
                            readonly property int month: shown.getMonth()
                            readonly property int year: shown.getFullYear()
                            readonly property bool today: year === grid.today.getFullYear() && month === grid.today.getMonth()
                                                          && day === grid.today.getDate()
                            readonly property bool inMonth: month === grid.month
                            readonly property bool open: picker.pickable(year, month, day)
                            readonly property bool chosen: year === picker.date.getFullYear() && month === picker.date.getMonth()
                                                           && day === picker.date.getDate()
                            readonly property bool focused: grid.activeFocus && year === picker.cursor.getFullYear()
                                                            && month === picker.cursor.getMonth() && day === picker.cursor.getDate()

                            objectName: "day-" + year + "-" + (month + 1) + "-" + day
                            implicitWidth: 26
                            implicitHeight: 22
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            radius: 6
                            // Another month's day keeps its place under its weekday: only unseen.
                            opacity: inMonth ? 1 : 0
                            Accessible.ignored: !inMonth
                            color: chosen ? Appearance.deckAccent(picker.dark)
                                          : (dayArea.containsMouse && open ? Qt.rgba(0.5, 0.5, 0.5, 0.2) : "transparent")
                            border.width: focused ? 2 : 0
                            border.color: Appearance.deckAccent(picker.dark)
                            Accessible.role: Accessible.Button
                            Accessible.name: ModuleEditorTexts.longDay(year, month, day)

                            Text {
                                anchors.centerIn: parent
                                text: cell.day
                                textFormat: Text.PlainText
                                font: grid.font
                                color: cell.chosen ? "white" : (cell.today ? Appearance.deckAccent(picker.dark)
                                                                           : DashboardSurfaceStyle.textColor(picker.dark, 0))
                                opacity: cell.open ? 1 : 0.3
                            }
                            MouseArea {
                                id: dayArea

                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: cell.inMonth
                                cursorShape: cell.open ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: picker.chooseDay(cell.year, cell.month, cell.day)
                            }
                        }
                    }
                }
            }
        }
    }
    SpinBox {
        id: hourField

        objectName: "hourField"
        from: 0
        to: 23
        editable: true
        textFromValue: (value, locale) => (value < 10 ? "0" : "") + value
        Accessible.name: qsTr("Hour")
        Layout.preferredWidth: 96
        onValueModified: picker.choose(picker.date.getFullYear(), picker.date.getMonth(), picker.date.getDate(),
                                       value, picker.date.getMinutes())
    }
    SpinBox {
        id: minuteField

        objectName: "minuteField"
        from: 0
        to: 59
        editable: true
        textFromValue: (value, locale) => (value < 10 ? "0" : "") + value
        Accessible.name: qsTr("Minute")
        Layout.preferredWidth: 96
        onValueModified: picker.choose(picker.date.getFullYear(), picker.date.getMonth(), picker.date.getDate(),
                                       picker.date.getHours(), value)
    }
}
