import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// What a card shows with nothing to show yet: a message and one button, centred in the card.
Item {
    id: prompt

    // Already in the user's language; shown as it is.
    property string message
    property string button
    property color tint: Appearance.deckAccent(true)
    signal action()

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Text {
            objectName: "promptMessage"
            width: parent.width
            text: prompt.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 9
            color: Qt.rgba(1, 1, 1, 0.55)
        }
        CardPill {
            objectName: "promptButton"
            anchors.horizontalCenter: parent.horizontalCenter
            title: prompt.button
            symbol: "gearshape"
            tint: prompt.tint
            onClicked: prompt.action()
        }
    }
}
