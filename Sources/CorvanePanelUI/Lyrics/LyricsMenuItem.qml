import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// A menu row with a symbol before its title.
MenuItem {
    id: item

    property string symbol

    contentItem: Row {
        spacing: 8
        leftPadding: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: item.symbol
            size: 14
            color: item.palette.windowText
            opacity: item.enabled ? 1 : 0.4
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            color: item.palette.windowText
            opacity: item.enabled ? 1 : 0.4
        }
    }
}
