import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// An AI coding assistant's logo as a small rounded square, or its symbol while there is no
// logo (none known, still loading, or failed). The logo comes through ProviderLogos, which
// loads each provider's once and keeps it; the view itself never reaches the network.
Item {
    id: icon

    // The provider's display name: the accessible name and the tooltip.
    property string name
    // The logo's address; empty for none.
    property url iconURL
    property string symbol: "cpu"
    property real size: 14
    property color foreground: "white"

    // Asked again whenever a logo arrives.
    readonly property url logo: ProviderLogos.revision >= 0 ? ProviderLogos.logo(icon.name, icon.iconURL) : ""

    readonly property bool showsLogo: image.loaded

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    clip: true

    Symbol {
        objectName: "providerSymbol"
        anchors.centerIn: parent
        visible: !image.loaded
        name: icon.symbol
        size: 13
        color: icon.foreground
    }

    RoundedImage {
        id: image
        objectName: "providerLogo"
        anchors.fill: parent
        source: icon.logo
        radius: icon.size * 0.22
    }

    HoverHandler {
        id: hover
    }

    Accessible.role: Accessible.Graphic
    Accessible.name: name
    ToolTip.text: name
    ToolTip.visible: hover.hovered && name.length > 0
    ToolTip.delay: 600
}
