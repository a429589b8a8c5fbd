pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.PanelUI

// Bars of the recent days, oldest first, today last and full strength; each column's tooltip
// names its day and amount.
Item {
    id: chart

    required property list<businessBar> bars
    property color tint: "white"

    implicitHeight: 14

    Row {
        id: row
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height
        spacing: 2
        readonly property real barWidth: chart.bars.length > 0
                                         ? (width - spacing * (chart.bars.length - 1)) / chart.bars.length : 0

        Repeater {
            model: chart.bars
            Item {
                id: column
                required property businessBar modelData
                width: row.barWidth
                height: row.height

                Rectangle {
                    objectName: "revenueBar"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: column.modelData.height
                    radius: 1
                    color: chart.tint
                    opacity: column.modelData.today ? 1 : 0.45
                }
                HoverHandler { id: hover }
                ToolTip.visible: hover.hovered
                ToolTip.text: column.modelData.tooltip
            }
        }
    }
}
