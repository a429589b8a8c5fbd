import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// Everything a card shows in edit mode: a surface that takes hover over the whole card, the
// dashed outline, the size chip in the top-leading corner and the resize handle in the
// bottom-trailing one. The deck's drag moves the card from anywhere on it and resizes it from
// the handle's 26-point square.
Item {
    id: overlay

    // The card's size: {width, height, label}.
    property var size: ({ width: 1, height: 1, label: "1×1" })
    // The sizes offered, in menu order, each {width, height, label}.
    property var presets: []
    // Whether this card is being moved or resized.
    property bool lifted: false

    // A size chosen from the chip's menu.
    signal pickSize(int width, int height)

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(1, 1, 1, overlay.lifted ? 0.10 : 0.001)

        HoverHandler {
            cursorShape: Qt.OpenHandCursor
        }
    }

    EditOutline {
        anchors.fill: parent
    }

    SizeChip {
        objectName: "cardSizeChip"
        x: 4
        y: 4
        title: overlay.size.label
        help: qsTr("Card size")
        accessibleName: qsTr("Card size, %1 by %2").arg(overlay.size.width).arg(overlay.size.height)
        options: overlay.presets.map(preset => ({
            title: preset.label,
            selected: preset.width === overlay.size.width && preset.height === overlay.size.height,
            action: () => overlay.pickSize(preset.width, preset.height)
        }))
    }

    Item {
        objectName: "resizeHandle"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 26
        height: 26
        Accessible.ignored: true

        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 16
            radius: 8
            color: Qt.rgba(0, 0, 0, 0.6)

            Symbol {
                anchors.centerIn: parent
                name: "arrow.up.left.and.arrow.down.right"
                size: 8
                font.bold: true
                color: "white"
            }
        }

        HoverHandler {
            id: handleHover
            cursorShape: Qt.CrossCursor
        }

        ToolTip.visible: handleHover.hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Drag to resize")
    }
}
