pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The first five rows of a ranked breakdown, each with its share of all rows as a bar behind
// it that slides out once when the page is made.
Item {
    id: page

    required property analyticsRank rank
    property color tint: "orange"
    property bool grown: false
    property int hovered: -1

    Component.onCompleted: grown = true

    Text {
        objectName: "rankEmpty"
        visible: page.rank.empty
        anchors.centerIn: parent
        text: qsTr("No data in the last 7 days yet.")
        textFormat: Text.PlainText
        font.pixelSize: 9
        color: Qt.rgba(1, 1, 1, 0.55)
    }

    Column {
        visible: !page.rank.empty
        width: parent.width
        spacing: 3
        Repeater {
            model: page.rank.rows
            Item {
                id: row
                objectName: "rankRow"
                required property int index
                required property analyticsRankRow modelData
                readonly property bool lit: page.hovered === index
                width: parent.width
                height: 16

                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    color: Qt.rgba(1, 1, 1, row.lit ? 0.05 : 0)
                }
                Rectangle {
                    objectName: "shareBar"
                    height: parent.height
                    radius: 4
                    color: page.tint
                    opacity: row.lit ? 0.3 : 0.16
                    width: page.grown ? parent.width * row.modelData.fraction : 0
                    Behavior on width {
                        enabled: !Motion.reduce
                        SequentialAnimation {
                            PauseAnimation { duration: row.index * 40 }
                            NumberAnimation { duration: 450; easing.type: Easing.OutCubic }
                        }
                    }
                }
                Symbol {
                    id: icon
                    x: 5
                    width: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.modelData.symbol
                    size: 8
                    color: page.tint
                }
                Text {
                    objectName: "rankLabel"
                    anchors.left: icon.right
                    anchors.leftMargin: 6
                    anchors.right: count.left
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: row.modelData.label
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.weight: Font.Medium
                    color: "white"
                }
                Text {
                    id: count
                    objectName: "rankCount"
                    anchors.right: share.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.count
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.bold: true
                    color: "white"
                }
                Text {
                    id: share
                    objectName: "rankShare"
                    anchors.right: parent.right
                    anchors.rightMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    horizontalAlignment: Text.AlignRight
                    text: row.modelData.share
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.55)
                }
                HoverHandler {
                    onHoveredChanged: {
                        if (hovered)
                            page.hovered = row.index
                        else if (page.hovered === row.index)
                            page.hovered = -1
                    }
                }
                ToolTip.visible: row.lit
                ToolTip.text: row.modelData.tooltip
            }
        }
    }
}
