import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The locked notch's prayer line: the prayer whose adhan is playing with a button that stops
// it, else the next prayer, its time and how far off it is.
Item {
    id: row

    required property LockScreenFeature lockScreen
    required property LockScreenFacts facts
    /// The prayer feature whose adhan the button stops.
    required property PrayerFeature prayer
    readonly property bool adhanPlaying: facts.adhanPrayer.length > 0

    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: row.facts.prayerSymbol
            size: 12
            color: "white"
        }
        Text {
            objectName: "lockPrayerText"
            anchors.verticalCenter: parent.verticalCenter
            text: row.facts.prayerText
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: "white"
        }
    }

    Text {
        objectName: "lockPrayerRelative"
        visible: !row.adhanPlaying
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: LockScreenLogic.relativeText(row.facts.nextPrayerDate, row.facts.now)
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.Medium
        color: Qt.rgba(1, 1, 1, 0.6)
    }

    LockPressArea {
        objectName: "lockStopAdhan"
        visible: row.adhanPlaying
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: stopLabel.implicitWidth + 22
        height: 24
        label: qsTr("Stop")
        onTapped: row.prayer.stopAdhan()

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "white"
        }
        Row {
            id: stopLabel
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "stop.fill"
                size: 11
                color: "black"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Stop")
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: "black"
            }
        }
    }
}
