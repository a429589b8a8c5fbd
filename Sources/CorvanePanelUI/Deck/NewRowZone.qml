import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The dashed drop zone under the last row in edit mode: a card dragged over it goes into a
// new row of its own. It lights up only under a dragged card, and only reads the pointer
// while a card is dragged and its own frame is known.
Item {
    id: zone

    property DragPointer pointer: null
    // Whether a card is being dragged.
    property bool dragging: false
    // The zone's frame as the deck last collected it, in the deck's coordinates; empty before
    // it was collected.
    property rect frame
    property DeckFrameRegistry frames: null

    readonly property bool hot: dragging && frame.width > 0 && pointer !== null
                                && pointer.location.x >= frame.x && pointer.location.x < frame.x + frame.width
                                && pointer.location.y >= frame.y && pointer.location.y < frame.y + frame.height

    Accessible.ignored: true

    Rectangle {
        id: fill

        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        radius: 12
        color: Qt.rgba(1, 1, 1, zone.hot ? 0.08 : 0)
    }

    DashedRoundedRect {
        anchors.fill: fill
        radius: 12
        strokeColor: Qt.rgba(1, 1, 1, zone.hot ? 0.7 : 0.3)
    }

    Row {
        anchors.centerIn: fill
        spacing: 4

        Text {
            text: qsTr("Drop here for a new row")
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.55)
            font.pixelSize: 8
            font.weight: Font.Medium
            anchors.verticalCenter: parent.verticalCenter
        }
        Symbol {
            name: "plus.rectangle.on.rectangle"
            size: 8
            color: Qt.rgba(1, 1, 1, 0.55)
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // The whole zone, margins included, is the drop target.
    DeckFrameReporter {
        registry: zone.frames
        channel: DeckFrameReporter.NewRowFrameKey
    }
}
