import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The current page in a small rounded well: the model's picture of it fitted whole, so a
// rotation, move or deletion shows as soon as the page is rendered again.
Item {
    id: preview

    // The model's QImage of the page, or nothing while none is ready.
    property var image // a QImage, for which QML has no property type
    /// The image's size in pixels, which QML cannot read of it.
    property size imageSize

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.18)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
    ArtworkImage {
        objectName: "pdfPreviewImage"
        readonly property rect frame: PDFMarkupLogic.pageFrame(preview.width, preview.height,
                                                               preview.imageSize.width, preview.imageSize.height, 0, 4)
        x: frame.x
        y: frame.y
        width: frame.width
        height: frame.height
        radius: 2
        image: preview.image
        visible: loaded
    }
}
