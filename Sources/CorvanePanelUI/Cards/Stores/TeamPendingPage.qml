import QtQuick
import Corvane.SharedUI

// The page of an account that is not selected and has no summary yet.
Item {
    id: pending

    objectName: "teamPendingPage"

    property string name

    StoreColors {
        id: colors
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 4

        Text {
            objectName: "pendingName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: pending.name
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: colors.secondary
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
                color: colors.tertiary
            }
            Text {
                objectName: "pendingHint"
                text: qsTr("Swipe to switch")
                font.pixelSize: 8
                color: colors.tertiary
            }
        }
    }
}
