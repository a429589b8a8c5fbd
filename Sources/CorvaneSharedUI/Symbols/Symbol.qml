import QtQuick
import Corvane.SharedUI

// One symbol, by name, drawn from the symbol font. Decorative: hidden from assistive
// technologies, which read the text beside it.
Text {
    id: symbol

    property string name
    property real size: 12

    text: name.length === 0 ? "" : Symbols.glyph(name)
    font.family: Symbols.family
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    Accessible.ignored: true
}
