import QtQuick
import Corvane.SharedUI

// The symbol of a switch: as `amount` goes from off (0) to on (1) the off glyph shrinks and
// fades while the on glyph grows into its place, and back. The card drives `amount` with its
// switch animation, so the glyphs swap at once wherever the card drops that animation.
Item {
    id: swap

    property bool on
    property real amount: on ? 1 : 0
    property string symbolOn
    property string symbolOff
    property real size: 12
    property int weight: Font.Normal
    property color colorOn: "white"
    property color colorOff: "white"
    // The glyph of the state reached, whatever the animation shows.
    readonly property string name: on ? symbolOn : symbolOff
    readonly property real shown: Math.max(0, Math.min(1, amount))

    implicitWidth: Math.max(onGlyph.implicitWidth, offGlyph.implicitWidth)
    implicitHeight: Math.max(onGlyph.implicitHeight, offGlyph.implicitHeight)

    Symbol {
        id: offGlyph
        objectName: "offGlyph"
        anchors.centerIn: parent
        name: swap.symbolOff
        size: swap.size
        font.weight: swap.weight
        color: swap.colorOff
        opacity: 1 - swap.shown
        scale: 1 - 0.5 * swap.shown
        visible: opacity > 0
    }
    Symbol {
        id: onGlyph
        objectName: "onGlyph"
        anchors.centerIn: parent
        name: swap.symbolOn
        size: swap.size
        font.weight: swap.weight
        color: swap.colorOn
        opacity: swap.shown
        scale: 0.5 + 0.5 * swap.shown
        visible: opacity > 0
    }
}
