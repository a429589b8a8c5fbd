import QtQuick
import Corvane.PanelUI

// One word of an ayah, or the ayah's closing number, on the Mushaf page. The whole padded box
// takes taps, which select the word's ayah. A word's colour fades as its ayah is selected or
// left; a number changes colour at once.
Item {
    id: word

    required property mushafItem item
    required property mushafTheme theme
    required property bool selected
    property real textSize: 20
    property string fontFamily
    signal tapped(int ayah)

    readonly property int fadeDuration: MushafPageLogic.selectionFade

    objectName: item.anchor
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + textSize * 0.12

    Accessible.role: item.marker ? Accessible.Button : Accessible.StaticText
    Accessible.name: item.marker ? MushafPageLogic.markerName(item.ayah) : item.text
    Accessible.onPressAction: word.tapped(item.ayah)

    Text {
        id: label
        y: word.textSize * 0.08
        text: word.item.text
        textFormat: Text.PlainText
        font.family: word.fontFamily
        font.pixelSize: word.textSize
        color: word.item.marker ? (word.selected ? word.theme.markerSelected : word.theme.marker)
                                : (word.selected ? word.theme.selectedInk : word.theme.ink)
        Behavior on color {
            enabled: !word.item.marker
            ColorAnimation { duration: word.fadeDuration; easing.type: Easing.OutQuad }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: word.tapped(word.item.ayah)
    }
}
