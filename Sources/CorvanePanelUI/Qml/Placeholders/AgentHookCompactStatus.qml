import QtQuick
import Corvane.SharedUI

// A coding-assistant session's pill in the collapsed notch. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Item {
    id: view

    property real notchWidth: 0
    signal dismiss()

    Symbol {
        anchors.centerIn: parent
        name: "terminal.fill"
        size: 13
        color: Appearance.deckAccent(true)
    }
}
