import QtQuick
import Corvane.SharedUI

// The page of an account that is not selected and has no summary yet.
Item {
    id: placeholder
    objectName: "teamPlaceholder"

    property string name
    readonly property StoreColors colors: StoreColors {}

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 4

        Text {
            objectName: "placeholderName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: placeholder.name
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: placeholder.colors.secondary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "hand.draw"
                size: 8
                color: placeholder.colors.tertiary
            }
            Text {
                objectName: "placeholderHint"
                text: qsTr("Swipe to switch")
                font.pixelSize: 8
                color: placeholder.colors.tertiary
            }
        }
    }
}
