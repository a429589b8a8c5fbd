import QtQuick
import Corvane.SharedUI

// A card's symbol in a 30-point circle of its accent at 12 %. Decorative.
Rectangle {
    id: badge

    required property string symbol
    required property color accent

    implicitWidth: 30
    implicitHeight: 30
    radius: 15
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.12)
    Accessible.ignored: true

    Symbol {
        anchors.centerIn: parent
        name: badge.symbol
        size: 13
        font.weight: Font.DemiBold
        color: badge.accent
    }
}
