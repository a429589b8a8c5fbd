import QtQuick
import QtQuick.Controls.Basic
import Corvane.SharedUI

// A row of the panel's context menu: white monospaced text, a soft white wash while
// highlighted; a destructive row is drawn in the panel's red.
MenuItem {
    id: item

    property bool destructive: false

    implicitWidth: Math.max(160, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 24
    leftPadding: 10
    rightPadding: 10
    topPadding: 0
    bottomPadding: 0

    contentItem: Text {
        text: item.text
        textFormat: Text.PlainText
        font.family: "monospace"
        font.pixelSize: 10
        font.weight: Font.Medium
        color: item.destructive ? Appearance.systemColor("red", true) : "white"
        opacity: item.enabled ? 1 : 0.4
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 6
        color: item.highlighted ? Qt.rgba(1, 1, 1, item.down ? 0.16 : 0.1) : "transparent"
    }
}
