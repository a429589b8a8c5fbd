import QtQuick
import Corvane.SharedUI

// The icon of an installed application as a small rounded tile, looked up by its desktop-entry
// identifier. An application that is not installed gives an empty view: no size, nothing drawn.
Item {
    id: badge

    property string bundleID
    property real size: 20

    readonly property string source: AppIcons.source(bundleID)
    readonly property bool hasIcon: source.length > 0

    implicitWidth: hasIcon ? size : 0
    implicitHeight: hasIcon ? size : 0
    visible: hasIcon

    RoundedImage {
        anchors.fill: parent
        source: badge.source
        radius: badge.size * 0.28
    }

    // A dark rim keeps a white icon visible on white artwork.
    Rectangle {
        anchors.fill: parent
        radius: badge.size * 0.28
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.55)
    }
}
