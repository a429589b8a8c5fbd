import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// One prayer of the lock-screen prayer card: its badge, name, time and, for the next prayer, the
// countdown. Pressing it turns this prayer's adhan on or off while adhan alerts are on; a bell
// in the corner shows which.
LockPressArea {
    id: column

    /// The prayer feature whose adhan switches the column turns.
    required property PrayerFeature prayerFeature
    required property lockScreenPrayerColumn prayer
    property QtObject time: null

    readonly property bool adhanEnabled: prayerFeature !== null && prayerFeature.state.adhanEnabled
    readonly property bool hovering: hovered && adhanEnabled

    enabled: adhanEnabled
    highlightsHover: false
    height: columnStack.implicitHeight + 24
    label: prayer.name
    Accessible.description: LockScreenLogic.columnValue(prayer.status)
    onTapped: prayerFeature.setAdhanPrayerEnabled(prayer.name, !prayer.adhanOn)

    Rectangle {
        objectName: "columnHover"
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(1, 1, 1, 0.08)
        visible: column.hovering && !column.prayer.isNext
    }

    Column {
        id: columnStack
        objectName: "columnContent"
        anchors.centerIn: parent
        spacing: 5
        opacity: LockScreenLogic.columnOpacity(column.prayer.isPassed, column.hovering)

        Item {
            width: 50
            height: 50
            anchors.horizontalCenter: parent.horizontalCenter
            LockPrayerBadge {
                objectName: "columnBadge"
                anchors.centerIn: parent
                name: column.prayer.name
                size: LockScreenLogic.columnBadgeSize(column.prayer.isNext)
                dimmed: column.prayer.isPassed && !column.hovering
                glowing: column.prayer.isNext
            }
        }
        Text {
            objectName: "columnName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: column.prayer.name
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: column.prayer.isNext ? "white" : Qt.rgba(1, 1, 1, 0.6)
        }
        Text {
            objectName: "columnTime"
            anchors.horizontalCenter: parent.horizontalCenter
            text: column.prayer.timeText
            textFormat: Text.PlainText
            font.pixelSize: 21
            font.weight: column.prayer.isNext ? Font.Bold : Font.DemiBold
            color: "white"
        }
        Item {
            width: 1
            height: 13
            anchors.horizontalCenter: parent.horizontalCenter
            LockCountdown {
                objectName: "columnCountdown"
                anchors.centerIn: parent
                visible: column.prayer.isNext && !isNaN(column.prayer.scheduledAt.getTime())
                target: column.prayer.scheduledAt
                source: column.time ?? column.prayerFeature
            }
        }
    }

    Symbol {
        objectName: "columnBell"
        visible: column.adhanEnabled
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 7
        name: column.prayer.adhanOn ? "bell.fill" : "bell.slash"
        size: 8
        color: column.prayer.adhanOn ? "white" : Qt.rgba(1, 1, 1, 0.3)
        opacity: column.prayer.adhanOn || column.hovering ? 1 : 0.5
    }

}
