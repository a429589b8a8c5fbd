import QtQuick
import Corvane.PanelUI

// A link's site icon, loaded from the web; until it arrives, or when it cannot, the host's
// first letter upper-cased ("?" for no host).
Item {
    id: icon

    property url link
    property real size: 15

    width: size
    height: size

    Image {
        id: image
        anchors.fill: parent
        source: LinkBandLogic.faviconURL(icon.link)
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize.width: icon.size * 2
        sourceSize.height: icon.size * 2
        visible: status === Image.Ready
    }
    Text {
        objectName: "siteIconLetter"
        anchors.centerIn: parent
        visible: image.status !== Image.Ready
        text: LinkBandLogic.placeholderLetter(icon.link)
        textFormat: Text.PlainText
        font.pixelSize: icon.size * 0.72
        font.bold: true
        color: Qt.rgba(1, 1, 1, 0.9)
    }
}
