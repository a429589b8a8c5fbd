import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Models

// The face of a module without a card view of its own: the symbol and upper-case title at the
// top, then at the bottom a one-line value and a one-line detail. Both texts are shown as
// plain text, cut at their end.
Item {
    id: face

    /// A Module.ID.
    property int module: Module.None
    property color accent: "gray"
    property string value
    property string detail

    Row {
        objectName: "faceHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 5

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: ModuleCards.symbol(face.module)
            size: 7
            color: face.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            text: ModuleCards.upperTitle(face.module)
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: face.accent
            font.family: "monospace"
            font.pixelSize: 7
            font.weight: Font.Medium
            font.letterSpacing: 0.8
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 4

        Text {
            objectName: "faceValue"
            width: parent.width
            visible: text.length > 0
            text: face.value
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 11
            font.bold: true
        }
        Text {
            objectName: "faceDetail"
            width: parent.width
            visible: text.length > 0
            text: face.detail
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Qt.rgba(1, 1, 1, 0.55)
            font.family: "monospace"
            font.pixelSize: 8
        }
    }
}
