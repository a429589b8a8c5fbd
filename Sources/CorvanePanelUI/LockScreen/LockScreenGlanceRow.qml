import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The locked notch's glance line: the temperature and place, and the battery level (red when
// low and not charging). Either drops out when unknown.
Item {
    id: row

    required property LockScreenFacts facts

    Row {
        objectName: "lockWeather"
        visible: row.facts.hasWeather
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: row.facts.weatherSymbol
            size: 12
            color: "#ffd60a"
        }
        Text {
            objectName: "lockWeatherText"
            anchors.verticalCenter: parent.verticalCenter
            text: row.facts.weatherText
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.Medium
            color: "white"
        }
    }

    Row {
        id: battery
        objectName: "lockBattery"
        visible: row.facts.hasBattery
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        readonly property color tint: row.facts.batteryLow ? "#ff453a" : "white"
        Symbol {
            objectName: "lockBatterySymbol"
            anchors.verticalCenter: parent.verticalCenter
            name: row.facts.batterySymbol
            size: 13
            color: battery.tint
        }
        Text {
            objectName: "lockBatteryText"
            anchors.verticalCenter: parent.verticalCenter
            text: row.facts.batteryText
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.Medium
            color: battery.tint
        }
    }
}
