import QtQuick

// A header badge of the personal cards: 7-point bold monospaced text on a capsule filled with a
// faint colour; the text is shown as given.
Rectangle {
    id: badge

    property string text
    property color textColor: "white"
    property color fill: Qt.rgba(1, 1, 1, 0.08)
    property real horizontalPadding: 5
    property real verticalPadding: 1

    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: label.implicitHeight + 2 * verticalPadding
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: fill

    Text {
        id: label
        objectName: "badgeText"
        anchors.centerIn: parent
        text: badge.text
        textFormat: Text.PlainText
        font.family: "monospace"
        font.pixelSize: 7
        font.bold: true
        color: badge.textColor
        maximumLineCount: 1
    }
}
