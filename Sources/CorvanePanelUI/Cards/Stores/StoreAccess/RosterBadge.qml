import QtQuick

// A small outlined capsule with a word in its colour ("Admin", "Pending").
Rectangle {
    id: badge

    property string text
    property color tint: "white"

    implicitWidth: label.implicitWidth + 10
    implicitHeight: label.implicitHeight + 2
    radius: height / 2
    color: "transparent"
    border.width: 1
    border.color: tint

    Text {
        id: label
        anchors.centerIn: parent
        text: badge.text
        textFormat: Text.PlainText
        font.pixelSize: 9
        font.weight: Font.DemiBold
        color: badge.tint
    }
}
