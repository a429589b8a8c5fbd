pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The users of the last seven days: the total, the daily average and the best day beside one
// bar a day, today last. The bars grow once when the page is made.
Item {
    id: page

    required property analyticsTrend trend
    property color tint: "orange"
    property bool grown: false
    property int hovered: -1
    readonly property list<analyticsTrendColumn> columns: trend.columns
    readonly property int highlighted: hovered >= 0 ? hovered : columns.length - 1

    Component.onCompleted: grown = true

    component Stat: Column {
        id: stat
        property string value
        property string caption
        Text {
            text: stat.value
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.bold: true
            color: "white"
        }
        Text {
            text: stat.caption
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.weight: Font.Medium
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }

    Column {
        id: figures
        anchors.bottom: parent.bottom
        width: 96
        spacing: 5
        Stat {
            objectName: "trendTotal"
            value: page.trend.total
            caption: qsTr("users · 7 days")
        }
        Stat {
            objectName: "trendAverage"
            value: page.trend.average
            caption: qsTr("daily average")
        }
        Stat {
            objectName: "trendBest"
            visible: page.trend.best.length > 0
            value: page.trend.best
            caption: qsTr("best day")
        }
    }

    Row {
        id: chart
        anchors.left: figures.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height
        spacing: 5
        readonly property real columnWidth: page.columns.length > 0
                                            ? (width - spacing * (page.columns.length - 1)) / page.columns.length : 0
        Repeater {
            model: page.columns
            Item {
                id: column
                required property int index
                required property analyticsTrendColumn modelData
                readonly property bool lit: index === page.highlighted
                readonly property bool today: index === page.columns.length - 1
                width: chart.columnWidth
                height: chart.height

                Text {
                    id: day
                    objectName: "trendDay"
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: column.modelData.shortName
                    textFormat: Text.PlainText
                    font.pixelSize: 7
                    font.weight: column.today ? Font.Bold : Font.Medium
                    color: column.today ? page.tint : Qt.rgba(1, 1, 1, 0.55)
                }
                Rectangle {
                    id: bar
                    objectName: "trendBar"
                    anchors.bottom: day.top
                    anchors.bottomMargin: 3
                    width: parent.width
                    radius: 3
                    color: page.tint
                    opacity: column.lit ? 1 : 0.45
                    height: Math.max(3, column.modelData.fraction * 58 * (page.grown ? 1 : 0.05))
                    Behavior on height {
                        enabled: !Motion.reduce
                        SequentialAnimation {
                            PauseAnimation { duration: column.index * 30 }
                            NumberAnimation { duration: 450; easing.type: Easing.OutBack; easing.overshoot: 0.8 }
                        }
                    }
                }
                Text {
                    objectName: "trendValue"
                    anchors.bottom: bar.top
                    anchors.bottomMargin: 3
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: column.modelData.value
                    textFormat: Text.PlainText
                    font.pixelSize: 7
                    font.bold: true
                    color: column.lit ? "white" : Qt.rgba(1, 1, 1, 0.55)
                }
                HoverHandler {
                    onHoveredChanged: {
                        if (hovered)
                            page.hovered = column.index
                        else if (page.hovered === column.index)
                            page.hovered = -1
                    }
                }
                ToolTip.visible: page.hovered === column.index
                ToolTip.text: column.modelData.tooltip
            }
        }
    }
}
