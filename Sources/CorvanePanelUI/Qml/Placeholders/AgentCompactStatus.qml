import QtQuick
import Corvane.SharedUI

// The computer agent's pill in the collapsed notch. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Item {
    id: view

    property real notchWidth: 0

    Symbol {
        anchors.centerIn: parent
        name: "sparkles"
        size: 13
        color: Appearance.deckAccent(true)
    }
}
