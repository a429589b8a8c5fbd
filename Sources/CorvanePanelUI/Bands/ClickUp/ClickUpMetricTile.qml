import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One count tile of the ClickUp band: the count in the tile's tint and the title; a tap opens
// the task browser on the tile's due bucket.
Rectangle {
    id: metricTile
    objectName: "clickUpTile"

    required property clickUpBandTile tile
    required property color tint
    signal tapped()

    implicitHeight: 32
    radius: 8
    color: Qt.alpha(tint, press.pressed ? 0.24 : 0.14)
    scale: press.pressed && !Motion.reduce ? 0.97 : 1

    Accessible.role: Accessible.Button
    Accessible.name: tile.accessible
    Accessible.onPressAction: metricTile.tapped()
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("Open ClickUp task list")

    HoverHandler { id: hover }
    TapHandler { id: press; onTapped: metricTile.tapped() }

    Row {
        x: 8
        width: parent.width - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Text {
            objectName: "tileCount"
            anchors.verticalCenter: parent.verticalCenter
            text: metricTile.tile.countText
            textFormat: Text.PlainText
            color: metricTile.tint
            font.pixelSize: 18
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
        }
        Text {
            objectName: "tileTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: metricTile.tile.title
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 10
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
    }
}
