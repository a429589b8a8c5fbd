import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI

// The track's artwork as a square with rounded corners (radius 0.27 of the side), a hairline
// rim and, with `badgeBundleID`, the playing application's icon over the lower right corner;
// a note on a faint wash without an image. The media header and the track details band each
// hold one: when one of them appears, its artwork flies in from the other's place (`flyFrom`),
// except under reduce motion.
Item {
    id: link

    /// The model's artwork (a decoded image); undefined or a null image for none.
    property alias image: picture.image
    /// Whether an image is there, for hosts that pass only that (the compact wing).
    property bool hasImage: picture.loaded
    property real size: 28
    /// This instance is where the artwork rests; the other one flies from it.
    property bool isSource: true
    property string badgeBundleID
    property bool showsBorder: true

    readonly property real cornerRadius: size * 0.27

    // Flies the artwork from `from` to its resting place `rest`, both rectangles in one
    // coordinate space: it starts at the other artwork's centre and size.
    function flyFrom(from: rect, rest: rect): void {
        if (Motion.reduce || from.width <= 0 || rest.width <= 0)
            return
        flight.stop()
        flight.fromScale = from.width / rest.width
        flight.fromX = from.x + from.width / 2 - (rest.x + rest.width / 2)
        flight.fromY = from.y + from.height / 2 - (rest.y + rest.height / 2)
        flight.start()
    }

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Item {
        id: face
        objectName: "artworkFace"
        anchors.fill: parent
        transform: Translate { id: shift }

        Rectangle {
            anchors.fill: parent
            radius: link.cornerRadius
            color: Qt.rgba(1, 1, 1, 0.06)
            visible: !picture.loaded

            Symbol {
                anchors.centerIn: parent
                name: "music.note"
                size: Math.round(link.size * 0.4)
                color: Qt.rgba(1, 1, 1, link.hasImage ? 0.9 : 0.55)
            }
        }

        ArtworkImage {
            id: picture
            objectName: "artworkImage"
            anchors.fill: parent
            radius: link.cornerRadius
        }

        Rectangle {
            objectName: "artworkRim"
            anchors.fill: parent
            radius: link.cornerRadius
            color: "transparent"
            visible: link.showsBorder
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
            bundleID: link.badgeBundleID
            size: 20
        }
    }

    // The flight: from the other artwork's centre and size to rest, on the panel's spring.
    ParallelAnimation {
        id: flight
        property real fromScale: 1
        property real fromX: 0
        property real fromY: 0
        NumberAnimation { target: face; property: "scale"; from: flight.fromScale; to: 1; duration: 380; easing.type: Easing.OutCubic }
        NumberAnimation { target: shift; property: "x"; from: flight.fromX; to: 0; duration: 380; easing.type: Easing.OutCubic }
        NumberAnimation { target: shift; property: "y"; from: flight.fromY; to: 0; duration: 380; easing.type: Easing.OutCubic }
    }
}
