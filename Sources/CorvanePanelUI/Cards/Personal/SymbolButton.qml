import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// A small symbol button that shrinks while held: the header's clear buttons and the rows'
// delete marks. The whole frame takes the click.
PressScaleStyle {
    id: button

    property string symbol
    property real symbolSize: 7
    property color color: "white"
    property string toolTip
    property string accessibleName: toolTip
    property real frameWidth: 16
    property real frameHeight: 16
    signal clicked()

    implicitWidth: frameWidth
    implicitHeight: frameHeight
    width: frameWidth
    height: frameHeight
    pressed: area.pressed && area.containsMouse

    Symbol {
        anchors.centerIn: parent
        name: button.symbol
        size: button.symbolSize
        color: button.color
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }

    ToolTip.visible: area.containsMouse && toolTip.length > 0
    ToolTip.text: toolTip
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: button.clicked()
}
