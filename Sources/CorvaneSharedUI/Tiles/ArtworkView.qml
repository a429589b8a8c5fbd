import QtQuick
import Corvane.SharedUI

// The playing track's artwork as a square tile with rounded corners and a hairline rim; a
// music note on a faint wash when there is none. With `badgeBundleID` the icon of the
// application playing the track hangs over the lower right corner, 4 points outside the tile
// and not clipped by it.
Item {
    id: artwork

    // The artwork the model loaded (a local file or an image provider's address); empty for none.
    property url source
    property real size: 44
    // Desktop-entry identifier of the playing application; empty for no badge.
    property string badgeBundleID
    property real badgeSize: 20
    property bool showsBorder: true

    readonly property real cornerRadius: size * 0.27

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    Rectangle {
        id: placeholder
        anchors.fill: parent
        radius: artwork.cornerRadius
        color: Qt.rgba(1, 1, 1, 0.06)
        visible: !image.loaded

        Symbol {
            anchors.centerIn: parent
            name: "music.note"
            size: Math.round(artwork.size * 0.4)
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }

    RoundedImage {
        id: image
        objectName: "artworkImage"
        anchors.fill: parent
        source: artwork.source
        radius: artwork.cornerRadius
        crop: true
    }

    Rectangle {
        objectName: "artworkRim"
        anchors.fill: parent
        radius: artwork.cornerRadius
        color: "transparent"
        visible: artwork.showsBorder
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.16)
        antialiasing: true
    }

    AppIconBadge {
        objectName: "artworkBadge"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: -4
        anchors.bottomMargin: -4
        width: implicitWidth
        height: implicitHeight
        bundleID: artwork.badgeBundleID
        size: artwork.badgeSize
    }

    Accessible.ignored: true
}
