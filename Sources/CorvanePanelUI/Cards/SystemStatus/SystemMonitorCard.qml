pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// Processor load with its recent history, memory use with a level bar, and the network rates
// with the download history, from the model's recent samples; "Measuring…" until the first.
// A new sample's levels move on the state spring: the percentages count, the memory bar grows
// or shrinks and the orange of a hot level blends in; the first sample appears as it is, and
// everything is at once under reduce motion or while the card is hidden.
Item {
    id: card

    required property SystemStatusFeature systemStatus
    property color accent: "green"

    readonly property SystemMonitorCardModel model: SystemMonitorCardModel { state: card.systemStatus.state }
    readonly property bool hasSamples: model.hasSamples
    readonly property real cpu: model.cpu
    readonly property real memory: model.memory
    readonly property color primary: "white"
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color hot: Appearance.systemColor("orange", true)

    // `base` turning orange as far as `heat` (0…1) has gone.
    function heated(base: color, heat: real): color {
        return Qt.rgba(base.r + (hot.r - base.r) * heat, base.g + (hot.g - base.g) * heat,
                       base.b + (hot.b - base.b) * heat, base.a + (hot.a - base.a) * heat)
    }

    implicitWidth: 150
    implicitHeight: column.implicitHeight

    component Label: Text {
        width: 22
        textFormat: Text.PlainText
        color: card.secondary
        font.family: "monospace"
        font.pixelSize: 7
        font.bold: true
    }
    component Value: Text {
        id: value
        property real level
        // The level drawn, and how far its orange has come (0…1), on their way to the sample's.
        readonly property real shownLevel: levelMotion.value
        readonly property real heat: Math.max(0, Math.min(1, heatMotion.value))
        width: 36
        text: card.model.percentText(shownLevel)
        textFormat: Text.PlainText
        color: card.heated(card.primary, heat)
        font.pixelSize: 12
        font.bold: true

        DeckFollower {
            id: levelMotion
            objectName: "levelMotion"
            target: value.level
            animation: DeckMotion.state
            instant: Motion.reduce
        }
        DeckFollower {
            id: heatMotion
            target: card.model.isHot(value.level) ? 1 : 0
            animation: DeckMotion.state
            instant: Motion.reduce
        }
        // Held back to the end of the change, so the first sample's levels land while the
        // followers still rest, whichever binding Qt updates first.
        Binding {
            target: levelMotion
            property: "active"
            value: card.visible && card.hasSamples
            delayed: true
        }
        Binding {
            target: heatMotion
            property: "active"
            value: card.visible && card.hasSamples
            delayed: true
        }
    }

    Column {
        id: column
        anchors.fill: parent
        spacing: 6

        DeckCardHeader {
            width: parent.width
            symbol: "gauge.with.dots.needle.67percent"
            title: "SYSTEM"
            tint: card.accent

            Text {
                objectName: "systemMemoryText"
                visible: card.hasSamples
                text: card.model.memoryText
                textFormat: Text.PlainText
                color: card.accent
                font.family: "monospace"
                font.pixelSize: 7
            }
        }

        Text {
            objectName: "systemMeasuring"
            visible: !card.hasSamples
            width: parent.width
            height: Math.max(implicitHeight, parent.height - y)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Measuring…")
            textFormat: Text.PlainText
            color: card.secondary
            font.pixelSize: 9
            font.weight: Font.Medium
        }

        Row {
            id: systemCPU
            objectName: "systemCPU"
            visible: card.hasSamples
            width: parent.width
            height: 18
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: "CPU " + cpuValue.text

            Label { anchors.verticalCenter: parent.verticalCenter; text: "CPU" }
            Value {
                id: cpuValue
                objectName: "systemCPUValue"
                anchors.verticalCenter: parent.verticalCenter
                level: card.cpu
            }
            SystemSparkline {
                objectName: "systemCPUSparkline"
                width: parent.width - 22 - 36 - 2 * systemCPU.spacing
                height: parent.height
                values: card.model.cpuHistory
                ceiling: 100
                tint: card.heated(card.accent, cpuValue.heat)
            }
        }

        Row {
            id: systemMemory
            objectName: "systemMemory"
            visible: card.hasSamples
            width: parent.width
            height: 18
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: "MEM " + memoryValue.text

            Label { anchors.verticalCenter: parent.verticalCenter; text: "MEM" }
            Value {
                id: memoryValue
                objectName: "systemMemoryValue"
                anchors.verticalCenter: parent.verticalCenter
                level: card.memory
            }
            Item {
                id: track
                width: parent.width - 22 - 36 - 2 * systemMemory.spacing
                height: parent.height
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 5
                    radius: 2.5
                    color: Qt.rgba(1, 1, 1, 0.08)
                }
                Rectangle {
                    objectName: "systemMemoryBar"
                    anchors.verticalCenter: parent.verticalCenter
                    width: card.model.barWidth(memoryValue.shownLevel, track.width)
                    height: 5
                    radius: 2.5
                    color: card.heated(card.accent, memoryValue.heat)
                }
            }
        }

        Row {
            id: systemNetwork
            objectName: "systemNetwork"
            visible: card.hasSamples
            width: parent.width
            height: 22
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("NET") + " " + downText.text + " " + upText.text

            Label { anchors.verticalCenter: parent.verticalCenter; text: qsTr("NET") }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: 66
                Row {
                    spacing: 2
                    Symbol { name: "arrow.down"; size: 8; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        id: downText
                        objectName: "systemDown"
                        text: card.model.downText
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 8
                        font.weight: Font.DemiBold
                    }
                }
                Row {
                    spacing: 2
                    Symbol { name: "arrow.up"; size: 8; color: card.secondary; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        id: upText
                        objectName: "systemUp"
                        text: card.model.upText
                        textFormat: Text.PlainText
                        color: card.secondary
                        font.pixelSize: 8
                        font.weight: Font.DemiBold
                    }
                }
            }
            SystemSparkline {
                objectName: "systemDownSparkline"
                width: parent.width - 22 - 66 - 2 * systemNetwork.spacing
                height: parent.height
                values: card.model.downHistory
                ceiling: card.model.downCeiling
                tint: card.accent
            }
        }
    }
}
