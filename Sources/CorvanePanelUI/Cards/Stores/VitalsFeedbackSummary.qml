pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// Both feedback sources' totals on one line.
Row {
    id: summary

    // The sources that reported, in order.
    property list<storeVitalsFeedback> feedback

    spacing: 8

    Repeater {
        model: summary.feedback
        Row {
            id: item
            required property storeVitalsFeedback modelData
            objectName: "summaryItem"
            spacing: 2
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.summaryName
            HoverHandler { id: hover }
            ToolTip.visible: hover.hovered && item.modelData.comment.length > 0
            ToolTip.text: item.modelData.comment
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: item.modelData.symbol
                size: 8
                color: item.modelData.crashy ? Appearance.systemColor("orange", true) : Qt.rgba(1, 1, 1, 0.55)
            }
            Text {
                objectName: "summaryTotal"
                text: item.modelData.total
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.weight: Font.DemiBold
                color: item.modelData.crashy ? Appearance.systemColor("orange", true) : Qt.rgba(1, 1, 1, 0.55)
            }
        }
    }
}
