import QtQuick
import Corvane.PanelUI
import Corvane.Models

// A channel's square tile: its logo when one has loaded, else its initial on a faint tile.
Item {
    id: badge

    // The channel shown, when there is one.
    property bool hasChannel: false
    property m3uChannel channel
    property real size: 24

    // Asking again whenever a logo arrives; empty while loading and when it cannot be had.
    readonly property string logoSource: !hasChannel || !channel.hasLogo ? ""
        : (ChannelLogos.revision, ChannelLogos.source(channel.logoUrl))
    readonly property string initial: M3UCardLogic.badgeInitial(hasChannel, hasChannel ? channel.name : "")

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        objectName: "badgeInitialTile"
        anchors.fill: parent
        radius: badge.size * 0.22
        color: Qt.rgba(1, 1, 1, 0.1)
        visible: logoImage.status !== Image.Ready

        Text {
            objectName: "badgeInitial"
            anchors.centerIn: parent
            text: badge.initial
            textFormat: Text.PlainText
            font.pixelSize: Math.max(1, badge.size * 0.45)
            font.bold: true
            color: "white"
        }
    }
    Image {
        id: logoImage
        objectName: "badgeLogo"
        anchors.fill: parent
        source: badge.logoSource
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
        visible: status === Image.Ready
    }
}
