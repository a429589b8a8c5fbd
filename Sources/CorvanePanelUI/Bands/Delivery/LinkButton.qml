import QtQuick

// A title that opens its link: outside text, shown as plain text and wrapped at the width.
Text {
    id: link

    signal clicked()

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    font.pixelSize: 12
    color: area.containsMouse ? "#8ab4ff" : "#64a0ff"

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: clicked()
}
