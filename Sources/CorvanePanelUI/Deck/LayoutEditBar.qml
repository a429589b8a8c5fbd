import QtQuick
import Corvane.SharedUI

// The bar above the rows while the deck is edited: a hint and the Done button, which Escape
// presses too.
Item {
    id: bar

    signal done()

    implicitHeight: 30

    Row {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Symbol {
            id: gridSymbol

            name: "square.grid.3x2"
            size: 8
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: title

            text: qsTr("Editing layout")
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 8
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
        // One line, shrinking to 80 % before it is cut.
        Text {
            id: hint

            objectName: "editHint"
            width: Math.max(0, content.width - gridSymbol.width - title.width - doneButton.width - 4 - 4 * content.spacing)
            text: qsTr("Drag to move · drag the corner to resize")
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.55)
            font.pixelSize: 8
            // Pixel sizes are whole: 7 is the smallest at or above 80 % of 8.
            minimumPixelSize: 7
            fontSizeMode: Text.HorizontalFit
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            width: 4
            height: 1
        }
        Rectangle {
            id: doneButton

            objectName: "doneButton"
            width: doneText.implicitWidth + 20
            height: 20
            radius: 10
            color: "white"
            anchors.verticalCenter: parent.verticalCenter

            Accessible.role: Accessible.Button
            Accessible.name: doneText.text
            Accessible.onPressAction: bar.done()

            Text {
                id: doneText

                anchors.centerIn: parent
                text: qsTr("Done")
                textFormat: Text.PlainText
                color: "black"
                font.pixelSize: 9
                font.bold: true
            }
            TapHandler {
                onTapped: bar.done()
            }
        }
    }

    Shortcut {
        // The platform's cancel key (Escape).
        sequences: [StandardKeys.Cancel]
        onActivated: bar.done()
    }
}
