import QtQuick
import QtQuick.Window
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The pop-out window of the M3U player: the same player's picture at 16:9, with floating
// play/pause and full-screen buttons while the pointer is over it. Closing only hides it.
Window {
    id: window

    // The player's feature: the picture is its player's, the buttons go through it so that the
    // card and the window show one state.
    readonly property M3UFeature m3u: M3UVideoWindow.m3u
    readonly property bool isPlaying: m3u !== null && m3u.state.m3u.playing
    readonly property QtObject player: m3u !== null && m3u.state.m3u.hasVideo ? m3u.m3uVideoSource() : null
    readonly property bool fullScreen: visibility === Window.FullScreen

    width: 640
    height: 360
    minimumWidth: 320
    minimumHeight: 180
    color: "black"

    // No aspect lock exists for a window here: the height follows a new width once the
    // resize has settled, or the width a height changed alone.
    property real lastWidth: 640
    function keepAspect() {
        if (visibility === Window.FullScreen || visibility === Window.Maximized)
            return
        if (Math.abs(width - lastWidth) >= 1) {
            const wanted = Math.round(width * 9 / 16)
            if (Math.abs(height - wanted) > 1)
                height = wanted
        } else {
            const wanted = Math.round(height * 16 / 9)
            if (Math.abs(width - wanted) > 1)
                width = wanted
        }
        lastWidth = width
    }
    onWidthChanged: aspectLater.restart()
    onHeightChanged: aspectLater.restart()
    Timer {
        id: aspectLater
        interval: 0
        onTriggered: window.keepAspect()
    }

    onClosing: (close) => {
        close.accepted = false
        window.visibility = Window.Windowed
        window.hide()
    }

    PlayerLayerView {
        objectName: "popOutPicture"
        anchors.fill: parent
        player: window.player
        active: window.visible
    }

    HoverHandler { id: hover }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onDoubleClicked: window.visibility = window.fullScreen ? Window.Windowed : Window.FullScreen
    }

    Rectangle {
        id: controls
        objectName: "floatingControls"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: buttons.implicitWidth + 20
        height: 40
        radius: 12
        color: Qt.rgba(0.1, 0.1, 0.1, 0.8)
        opacity: hover.hovered ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Motion.reduce ? 0 : 150 } }

        Row {
            id: buttons
            anchors.centerIn: parent
            spacing: 12

            DeckIconButtonStyle {
                objectName: "popOutPlayPause"
                symbol: window.isPlaying ? "pause.fill" : "play.fill"
                pressed: playArea.pressed
                Accessible.role: Accessible.Button
                Accessible.name: window.isPlaying ? qsTr("Pause") : qsTr("Play")
                MouseArea {
                    id: playArea
                    anchors.fill: parent
                    onClicked: {
                        if (window.m3u)
                            window.m3u.toggleM3U()
                    }
                }
            }
            DeckIconButtonStyle {
                objectName: "popOutFullScreen"
                symbol: window.fullScreen ? "arrow.down.right.and.arrow.up.left" : "arrow.up.left.and.arrow.down.right"
                pressed: screenArea.pressed
                Accessible.role: Accessible.Button
                Accessible.name: window.fullScreen ? qsTr("Exit Full Screen") : qsTr("Enter Full Screen")
                MouseArea {
                    id: screenArea
                    anchors.fill: parent
                    onClicked: window.visibility = window.fullScreen ? Window.Windowed : Window.FullScreen
                }
            }
        }
    }
}
