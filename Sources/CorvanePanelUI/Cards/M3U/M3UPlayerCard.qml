pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The deck card of the M3U player: the current channel's picture (or its badge), a transport
// row, the channel list in a popup and a pop-out window for the picture. Playback is the M3U
// feature's: the card reads its state and calls its operations.
Item {
    id: card

    objectName: "m3uPlayerCard"
    required property M3UFeature m3u
    property color accent: Appearance.deckAccent(true)
    // True while the channel list is open.
    property bool showsChannels: false

    readonly property m3uState shown: m3u.state.m3u
    readonly property bool hasChannels: shown.channels.length > 0
    readonly property bool loading: shown.loading
    readonly property bool hasError: shown.hasError
    readonly property bool hasCurrent: shown.hasCurrent
    readonly property m3uChannel current: shown.currentChannel
    readonly property bool playing: shown.playing
    // The feature's player, asked again whenever the state changes; it exists from the first play.
    readonly property QtObject player: shown.hasVideo ? m3u.m3uVideoSource() : null
    readonly property bool showsPicture: shown.hasVideo && player !== null
    readonly property int face: M3UCardLogic.face(hasChannels, loading)

    function popOut() {
        if (card.showsPicture)
            M3UVideoWindow.show(card.m3u, card.hasCurrent ? card.current.name : qsTr("IPTV"))
    }

    // Loads the saved playlist whenever the card comes on screen; the load belongs to the
    // model, so leaving the card does not stop it.
    function loadSaved() {
        if (card.visible)
            card.m3u.startSavedM3ULoad()
    }
    Component.onCompleted: loadSaved()
    onVisibleChanged: if (visible) loadSaved()
    // The list goes with its button when the playlist empties.
    onHasChannelsChanged: if (!hasChannels) showsChannels = false

    Column {
        id: body
        anchors.fill: parent
        spacing: 5

        // Header: symbol, title and the card's own buttons.
        DeckCardHeader {
            id: header
            objectName: "m3uHeader"
            width: parent.width
            height: 20
            symbol: "play.tv.fill"
            title: qsTr("IPTV").toUpperCase()
            tint: card.accent

            Row {
                spacing: 2

                M3UHeaderButton {
                    id: channelsButton
                    objectName: "channelsButton"
                    visible: card.hasChannels
                    symbol: "list.bullet"
                    label: qsTr("Channels")
                    onClicked: card.showsChannels = true
                }
                M3UHeaderButton {
                    objectName: "popOutButton"
                    visible: card.showsPicture
                    symbol: "pip.enter"
                    label: qsTr("Open in a window")
                    onClicked: card.popOut()
                }
            }
        }

        CardLoadingRows {
            objectName: "m3uLoading"
            visible: card.face === M3UCardLogic.Loading
            width: parent.width
            height: parent.height - header.height - body.spacing
            rows: 2
            label: qsTr("Loading playlist…")
        }

        CardSetupPrompt {
            objectName: "m3uPrompt"
            visible: card.face === M3UCardLogic.Prompt
            width: parent.width
            height: parent.height - header.height - body.spacing
            message: card.hasError ? card.shown.errorMessage : qsTr("Add an M3U playlist to start watching.")
            button: card.shown.source.length > 0 ? qsTr("Settings") : qsTr("Add playlist")
            tint: card.accent
            onAction: card.m3u.openModuleSettings("m3uPlayer")
        }

        // The picture, taking the height the controls leave.
        Item {
            id: screen
            objectName: "m3uScreen"
            visible: card.face === M3UCardLogic.Player
            width: parent.width
            height: Math.max(0, parent.height - header.height - controls.height - 2 * body.spacing)

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "black"
            }
            PlayerLayerView {
                objectName: "m3uPicture"
                anchors.fill: parent
                visible: card.showsPicture
                player: card.player
                Accessible.name: card.hasCurrent ? card.current.name : ""
                // Clipped to the screen's rounded rectangle, as the black behind it.
                layer.enabled: visible
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: screen.width
                        height: screen.height
                        radius: 8
                    }
                }
            }
            ChannelBadge {
                objectName: "m3uBadge"
                anchors.centerIn: parent
                visible: !card.showsPicture
                hasChannel: card.hasCurrent
                channel: card.current
                size: 28
            }
            BusyIndicator {
                objectName: "m3uSpinner"
                anchors.centerIn: parent
                width: 22
                height: 22
                visible: card.shown.buffering && card.playing
                running: visible
            }
            Rectangle {
                objectName: "m3uErrorOverlay"
                anchors.fill: parent
                visible: card.hasError
                radius: 8
                color: Qt.rgba(0, 0, 0, 0.55)

                Row {
                    id: row
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: 6
                    width: parent.width - 12
                    spacing: 3
                    Symbol {
                        id: warning
                        name: "exclamationmark.triangle.fill"
                        size: 8
                        color: Appearance.systemColor("orange", true)
                    }
                    Text {
                        objectName: "m3uErrorText"
                        width: parent.width - warning.width - row.spacing
                        text: card.shown.errorMessage
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 8
                        color: Appearance.systemColor("orange", true)
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onDoubleClicked: card.popOut()
            }
        }

        Row {
            id: controls
            objectName: "m3uControls"
            visible: card.face === M3UCardLogic.Player
            width: parent.width
            height: 24
            spacing: 4

            M3UControlButton {
                objectName: "playPauseButton"
                anchors.verticalCenter: parent.verticalCenter
                prominent: true
                accent: card.accent
                symbol: card.playing ? "pause.fill" : "play.fill"
                label: card.playing ? qsTr("Pause") : qsTr("Play")
                onClicked: card.m3u.toggleM3U()
            }
            M3UControlButton {
                objectName: "previousButton"
                anchors.verticalCenter: parent.verticalCenter
                accent: card.accent
                symbol: "backward.end.fill"
                label: qsTr("Previous channel")
                onClicked: card.m3u.stepM3U(-1)
            }
            M3UControlButton {
                objectName: "nextButton"
                anchors.verticalCenter: parent.verticalCenter
                accent: card.accent
                symbol: "forward.end.fill"
                label: qsTr("Next channel")
                onClicked: card.m3u.stepM3U(1)
            }
            M3UChannelButton {
                id: channelButton
                objectName: "channelButton"
                anchors.verticalCenter: parent.verticalCenter
                width: controls.width - x
                hasChannel: card.hasCurrent
                channel: card.current
                onClicked: card.showsChannels = true
            }
        }
    }

    // The channel list, under the header's "Channels" button; it exists only while open.
    Popup {
        id: channelsPopup
        objectName: "channelsPopup"
        parent: channelsButton
        x: Math.round((channelsButton.width - width) / 2)
        y: channelsButton.height + 4
        width: 340
        height: 420
        padding: 0
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: card.showsChannels = false
        background: Rectangle {
            radius: 10
            color: "#1c1c1e"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.12)
        }
        contentItem: ContextLoader {
            active: channelsPopup.opened || channelsPopup.visible
            focus: true
            sourceComponent: M3UChannelList {
                objectName: "channelList"
                m3u: card.m3u
                onClose: card.showsChannels = false
            }
        }
    }
    onShowsChannelsChanged: {
        if (showsChannels && hasChannels)
            channelsPopup.open()
        else
            channelsPopup.close()
    }
}
