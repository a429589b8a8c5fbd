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

    // The card's size.
    property deckCardSize size
    // The chip's menu: the sizes offered, the card's own checked.
    property deckSizeMenu menu
    // Whether this card is being moved or resized.
    property bool lifted: false

    // The size at `index` of the menu chosen.
    signal chosen(int index)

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
        help: qsTr("Card size")
        accessibleName: qsTr("Card size, %1 by %2").arg(overlay.size.width).arg(overlay.size.height)
        menu: overlay.menu
        onChosen: index => overlay.chosen(index)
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
