import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One staged file: its symbol, name without extension and size; the remove mark shows while
// the pointer is over the tile.
Rectangle {
    id: tile

    property string name
    property string fileName
    property string sizeText
    property color accent
    readonly property bool hovering: hover.hovered
    signal removeRequested()

    width: 78
    height: 70
    radius: 10
    color: Qt.rgba(1, 1, 1, hovering ? 0.1 : 0.06)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, hovering ? 0.2 : 0.1)
    Behavior on color { enabled: !Motion.reduce; ColorAnimation { duration: 150 } }
    Accessible.role: Accessible.StaticText
    Accessible.name: fileName

    HoverHandler { id: hover }
    ToolTip.visible: hovering
    ToolTip.text: fileName
    ToolTip.delay: 600

    Column {
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 4
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "doc.fill"
            size: 24
            color: Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.9)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.name
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.weight: Font.DemiBold
            elide: Text.ElideMiddle
            color: "white"
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.sizeText
            textFormat: Text.PlainText
            font.pixelSize: 7
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }
    SymbolButton {
        objectName: "airDropRemove"
        anchors.right: parent.right
        anchors.top: parent.top
        visible: tile.hovering
        symbol: "xmark.circle.fill"
        symbolSize: 12
        frameWidth: 18
        frameHeight: 18
        color: "white"
        toolTip: qsTr("Remove from AirDrop queue")
        accessibleName: qsTr("Remove %1").arg(tile.fileName)
        onClicked: tile.removeRequested()
    }
}
