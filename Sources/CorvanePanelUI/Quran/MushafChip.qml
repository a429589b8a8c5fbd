import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The reader's capsule button: an icon in gold on a faint capsule with a gold ring, or in ink
// on solid gold when prominent. It shrinks a little on the press spring while held (not when
// the desktop asks for less motion). Its title is its tooltip and spoken name.
DeckPress {
    id: chip

    property string title
    property string symbol
    property bool prominent: false
    signal clicked()

    pressed: area.pressed && area.containsMouse
    implicitWidth: glyph.implicitWidth + 18
    implicitHeight: glyph.implicitHeight + 10

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: chip.clicked()
    ToolTip.text: title
    ToolTip.visible: area.containsMouse && title.length > 0
    ToolTip.delay: 600

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.prominent ? MushafPalette.gold : Qt.rgba(1, 1, 1, chip.mix(0.07, 0.14))
        border.width: chip.prominent ? 0 : 0.8
        border.color: Qt.rgba(MushafPalette.gold.r, MushafPalette.gold.g, MushafPalette.gold.b, 0.3)
    }
    Symbol {
        id: glyph
        anchors.centerIn: parent
        name: chip.symbol
        size: 9
        font.weight: Font.DemiBold
        color: chip.prominent ? MushafPalette.ink : MushafPalette.gold
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: chip.clicked()
    }
}
