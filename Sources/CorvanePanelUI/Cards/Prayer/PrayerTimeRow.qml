import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// One prayer of the card: symbol, name, the bell when its adhan is on, and at the trailing
// edge the countdown (next prayer only) and the time; the next prayer in the accent and bold,
// passed ones dimmed.
Item {
    id: row

    required property prayerRow prayer
    property color accent: "white"

    readonly property color foreground: prayer.isNext ? accent
                                        : Qt.rgba(1, 1, 1, prayer.passed ? 0.3 : 0.55)
    readonly property font rowFont: Qt.font({ family: "monospace", pixelSize: 8,
                                              weight: prayer.isNext ? Font.Bold : Font.Medium })

    readonly property string adhanLabel: qsTr("Adhan on")

    height: 12

    Row {
        id: leading
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Symbol {
            width: 10
            anchors.verticalCenter: parent.verticalCenter
            name: row.prayer.symbol
            size: 8
            font.weight: Font.DemiBold
            color: row.foreground
        }
        Text {
            objectName: "prayerName"
            anchors.verticalCenter: parent.verticalCenter
            text: row.prayer.name
            textFormat: Text.PlainText
            font: row.rowFont
            color: row.foreground
            maximumLineCount: 1
        }
        Symbol {
            objectName: "prayerBell"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.prayer.adhan
            name: "bell.fill"
            size: 7
            color: row.foreground
            Accessible.ignored: false
            Accessible.name: row.adhanLabel
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            objectName: "prayerCountdown"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.prayer.isNext
            text: row.prayer.countdown
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pixelSize: 8
            font.weight: Font.Medium
            color: row.foreground
            opacity: 0.75
        }
        Text {
            objectName: "prayerTime"
            anchors.verticalCenter: parent.verticalCenter
            text: row.prayer.time
            textFormat: Text.PlainText
            font: row.rowFont
            color: row.foreground
        }
    }
}
