import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Models

// Shown for a card view that failed to build (the error is logged): the module's symbol and
// title in its accent, so the cell still says what it is.
// A card that draws its own surface (`bare`) gets a plain tile of its own.
Item {
    id: card

    /// A Module.ID.
    property int module: Module.None
    property color accent: "gray"
    property bool bare: false

    Rectangle {
        visible: card.bare
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(1, 1, 1, 0.045)
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 4

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: ModuleCards.symbol(card.module)
            size: 16
            color: card.accent
        }
        Text {
            objectName: "fallbackTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ModuleCards.title(card.module)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 9
            font.weight: Font.Medium
        }
    }
}
