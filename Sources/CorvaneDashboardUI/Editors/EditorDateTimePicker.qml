pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A date with its hour and minute: its label, then a button showing the moment that opens a
// month to pick the day in, with the hour and minute beside it. A pick is handed back through
// `picked`; the moment lives with the caller.
RowLayout {
    id: picker

    property string label
    property date date: new Date()
    property bool dark: Appearance.dashboardDark

    signal picked(date date)

    spacing: 12

    /// The moment with its day, hour or minute replaced, in local time.
    function moment(year, month, day, hour, minute) {
        return new Date(year, month, day, hour, minute)
    }

    Text {
        text: picker.label
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(picker.dark, 0)
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "dayButton"
        text: picker.date.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
        symbol: "calendar"
        dark: picker.dark
        onClicked: monthPopup.open()

        Popup {
            id: monthPopup

            objectName: "monthPopup"
            y: parent.height + 4
            padding: 8

            ColumnLayout {
                spacing: 4

                RowLayout {
                    EditorButton {
                        objectName: "previousMonth"
                        text: "‹"
                        dark: picker.dark
                        onClicked: {
                            const shown = new Date(grid.year, grid.month - 1, 1)
                            grid.year = shown.getFullYear()
                            grid.month = shown.getMonth()
                        }
                    }
                    Text {
                        text: new Date(grid.year, grid.month, 1).toLocaleDateString(Qt.locale(), "MMMM yyyy")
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
                        onClicked: {
                            const shown = new Date(grid.year, grid.month + 1, 1)
                            grid.year = shown.getFullYear()
                            grid.month = shown.getMonth()
                        }
                    }
                }
                DayOfWeekRow {
                    Layout.fillWidth: true
                }
                MonthGrid {
                    id: grid

                    objectName: "monthGrid"
                    month: picker.date.getMonth()
                    year: picker.date.getFullYear()
                    Layout.fillWidth: true
                    onClicked: day => {
                        picker.picked(picker.moment(day.getFullYear(), day.getMonth(), day.getDate(),
                                                    picker.date.getHours(), picker.date.getMinutes()))
                        monthPopup.close()
                    }
                }
            }
        }
    }
    SpinBox {
        objectName: "hourField"
        from: 0
        to: 23
        value: picker.date.getHours()
        editable: true
        onValueModified: picker.picked(picker.moment(picker.date.getFullYear(), picker.date.getMonth(),
                                                     picker.date.getDate(), value, picker.date.getMinutes()))
    }
    SpinBox {
        objectName: "minuteField"
        from: 0
        to: 59
        value: picker.date.getMinutes()
        editable: true
        textFromValue: (value, locale) => (value < 10 ? "0" : "") + value
        onValueModified: picker.picked(picker.moment(picker.date.getFullYear(), picker.date.getMonth(),
                                                     picker.date.getDate(), picker.date.getHours(), value))
    }
}
