import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// A band's image well: the image filling it and cut at its rounded edges, or a faint symbol
// without one; a white spinner while the model works; a ring in the accent, stronger while
// `highlighted`.
Item {
    id: thumbnail

    // A QImage from the model's state, or nothing.
    property alias image: picture.image
    property string placeholderSymbol: "photo"
    property color accent
    property bool busy: false
    property bool highlighted: false
    /// The image is set and not a null image.
    readonly property bool hasImage: picture.loaded
    default property alias overlay: overlayLayer.data

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.rgba(thumbnail.accent.r, thumbnail.accent.g, thumbnail.accent.b, 0.08)
    }
    ArtworkImage {
        id: picture
        objectName: "thumbnailImage"
        anchors.fill: parent
        radius: 10
        visible: thumbnail.hasImage
        opacity: visible ? 1 : 0
        Behavior on opacity { enabled: !Motion.reduce; NumberAnimation { duration: 200 } }
    }
    Symbol {
        anchors.centerIn: parent
        visible: !thumbnail.hasImage
        name: thumbnail.placeholderSymbol
        size: 20
        color: Qt.rgba(thumbnail.accent.r, thumbnail.accent.g, thumbnail.accent.b, 0.8)
    }
    Item {
        id: overlayLayer
        anchors.fill: parent
        clip: true
    }
    BusyIndicator {
        objectName: "thumbnailSpinner"
        anchors.centerIn: parent
        width: 16
        height: 16
        running: thumbnail.busy && thumbnail.visible
        visible: thumbnail.busy
        palette.dark: "white"
    }
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(thumbnail.accent.r, thumbnail.accent.g, thumbnail.accent.b,
                              thumbnail.highlighted ? 0.75 : 0.28)
    }
}
