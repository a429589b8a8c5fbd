import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI
import Corvane.Features

// The bar beside the camera housing: the time and date on the left, a clear gap as wide as the
// housing plus 16 points, and the layout and Dashboard buttons on the right. The clock redraws
// at the start of each minute, only while the bar is shown.
//
// Reads and switches the deck layout feature's edit mode.
Item {
    id: bar

    objectName: "notchTopBar"
    // None (a bar shown on its own) reads as not editing.
    required property DeckLayoutFeature deckLayout
    property real notchWidth: 0
    signal openDashboard()

    property date now: new Date()
    readonly property bool editing: deckLayout !== null && deckLayout.state.layoutEditing

    // The locale's short time (hour and minute, with its AM/PM marker where it uses one) and
    // the abbreviated weekday with the day of the month.
    function clockLine(date: date): string {
        return MediaSurfaceLogic.topBarTime(date)
    }
    function dateLine(date: date): string {
        return MediaSurfaceLogic.topBarDate(date)
    }

    // Re-armed for the next minute boundary each time it fires.
    Timer {
        id: minuteTimer
        objectName: "minuteTimer"
        running: bar.visible
        repeat: false
        interval: MediaSurfaceLogic.msToNextMinute(bar.now)
        onTriggered: {
            bar.now = new Date()
            restart()
        }
    }
    onVisibleChanged: if (visible) bar.now = new Date()

    Row {
        objectName: "topBarClock"
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: (bar.width - 28 - gap.width) / 2
        spacing: 5
        clip: true

        Text {
            objectName: "topBarTime"
            anchors.baseline: date.baseline
            text: bar.clockLine(bar.now)
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 11
            font.bold: true
        }
        Text {
            id: date
            objectName: "topBarDate"
            text: bar.dateLine(bar.now)
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 10
            font.weight: Font.Medium
        }
    }

    Item {
        id: gap
        objectName: "topBarGap"
        anchors.horizontalCenter: parent.horizontalCenter
        width: bar.notchWidth + 16
        height: parent.height
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        layoutDirection: Qt.LeftToRight

        TopBarButton {
            objectName: "layoutButton"
            title: bar.editing ? qsTr("Done editing layout") : qsTr("Edit layout")
            symbol: bar.editing ? "checkmark" : "square.grid.2x2"
            isActive: bar.editing
            onClicked: if (bar.deckLayout !== null) bar.deckLayout.setLayoutEditing(!bar.editing)
        }
        TopBarButton {
            objectName: "topBarDashboardButton"
            title: qsTr("Open dashboard")
            symbol: "gearshape"
            isActive: false
            onClicked: bar.openDashboard()
        }
    }
}
