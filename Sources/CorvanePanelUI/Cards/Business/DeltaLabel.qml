import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// Whether a figure rose, fell or stayed the same against yesterday.
Row {
    id: label

    required property businessDelta delta
    readonly property color tint: label.delta.color

    spacing: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: label.delta.text + " " + qsTr("vs yesterday")

    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        name: label.delta.symbol
        size: 8
        color: label.tint
    }
    Text {
        objectName: "deltaValue"
        anchors.verticalCenter: parent.verticalCenter
        text: label.delta.text
        textFormat: Text.PlainText
        font.pixelSize: 8
        font.weight: Font.DemiBold
        color: label.tint
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("vs yesterday")
        textFormat: Text.PlainText
        font.pixelSize: 8
        font.weight: Font.DemiBold
        color: Qt.rgba(1, 1, 1, 0.55)
    }
}
