import QtQuick
import Corvane.SharedUI

// Fixture of the symbol test: every way a view names a symbol.
Item {
    property string symbol: "play.fill"
    property string systemImage: "gearshape"
    property string trailingSymbol: playing ? "pause.fill" : "play.fill"
    property bool playing: false
    property string title: "not.a.symbol"

    Symbol {
        size: 12
        name: "checkmark"
    }
    Symbol { name: "xmark" }
}
