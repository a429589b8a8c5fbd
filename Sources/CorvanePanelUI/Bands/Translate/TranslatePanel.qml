import QtQuick

// One panel of the translate band: its caption over its content, brighter while `focused`.
Rectangle {
    id: panel

    property string title
    property color accent
    property bool focused: false
    default property alias content: body.data

    radius: 9
    color: Qt.rgba(1, 1, 1, focused ? 0.1 : 0.045)
    border.width: 1
    border.color: focused ? Qt.rgba(accent.r, accent.g, accent.b, 0.5) : Qt.rgba(1, 1, 1, 0.1)
    clip: true

    Text {
        id: caption
        x: 7
        y: 7
        text: panel.title
        textFormat: Text.PlainText
        font.pixelSize: 7
        font.bold: true
        font.family: "monospace"
        font.letterSpacing: 0.7
        color: Qt.rgba(1, 1, 1, 0.35)
    }
    Item {
        id: body
        x: 7
        anchors.top: caption.bottom
        anchors.topMargin: 3
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 7
        width: parent.width - 14
    }
}
