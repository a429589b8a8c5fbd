import QtQuick
import Corvane.SharedUI

// One side of a compact pill: a plain button showing a symbol, its change drawn as a quick
// swap (none under reduce motion).
Item {
    id: button

    property string symbol
    property color tint: "white"
    property string accessibleName
    property bool pulsing: false
    property bool reduceMotion: false
    signal clicked()

    implicitWidth: 18
    implicitHeight: 18
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: button.clicked()

    Symbol {
        id: glyph
        objectName: "glyph"
        anchors.centerIn: parent
        name: button.symbol
        size: 12
        font.weight: Font.DemiBold
        color: button.tint

        // A repeating pulse of the symbol's opacity while asked.
        SequentialAnimation on opacity {
            running: button.pulsing && button.visible
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation { to: 0.35; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
        }
    }
    Behavior on tint {
        enabled: !button.reduceMotion
        ColorAnimation { duration: 200 }
    }
    onSymbolChanged: if (!reduceMotion) swap.restart()
    NumberAnimation {
        id: swap
        target: glyph
        property: "scale"
        from: 0.6
        to: 1
        duration: 180
        easing.type: Easing.OutBack
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        onClicked: button.clicked()
    }
}
