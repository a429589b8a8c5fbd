import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI

// A 22-point round button of the top bar: a faint white circle (brighter while hovered), or the
// deck accent under a black symbol while active. The title is its tooltip and accessible name.
Item {
    id: button

    property string title
    property string symbol
    property bool isActive: false
    signal clicked()

    property bool hovering: hover.hovered
    readonly property real hoverAmount: hovering ? 1 : 0

    implicitWidth: 22
    implicitHeight: 22
    width: 22
    height: 22

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: button.clicked()

    PressScaleStyle {
        anchors.fill: parent
        pressed: tap.pressed

        Rectangle {
            objectName: "topBarCircle"
            width: 22
            height: 22
            radius: 11
            color: button.isActive ? Appearance.deckAccent(true)
                                   : Qt.rgba(1, 1, 1, button.hovering ? 0.14 : 0.07)
            Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }

            Symbol {
                id: glyph
                objectName: "topBarSymbol"
                anchors.centerIn: parent
                name: button.symbol
                size: 9.5
                font.weight: Font.DemiBold
                color: button.isActive ? "black" : "white"
            }
        }
    }

    HoverHandler { id: hover }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }

    ToolTipText {
        text: button.title
        shown: button.hovering
    }

    component ToolTipText: Rectangle {
        property alias text: label.text
        property bool shown: false
        visible: shown && label.text.length > 0
        y: parent.height + 4
        x: (parent.width - width) / 2
        width: label.implicitWidth + 10
        height: label.implicitHeight + 4
        radius: 4
        color: Qt.rgba(0.15, 0.15, 0.15, 0.95)
        z: 10
        Text {
            id: label
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 10
        }
    }
}
