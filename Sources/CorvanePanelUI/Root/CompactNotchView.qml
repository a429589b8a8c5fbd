pragma ComponentBehavior: Bound
import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The collapsed panel's content: the running focus period, or the track's artwork on the left,
// an empty middle over the camera housing and the music wave on the right. Dragging it down
// stretches the panel like rubber; past the commit distance a release expands it.
Item {
    id: view

    // The track, its artwork and the player's commands.
    required property NotchRootState rootState
    // The wave's look and the artwork's platform badge.
    required property CompactWaveState wave
    // None where the panel runs without the application's features.
    required property FocusFeature focusTimer
    // The artwork's source; none where the panel runs without the application's features.
    required property MediaFeature media
    signal expandRequested()
    // The stretch and how far the finger reached.
    signal pulled(real pull, real reach)

    readonly property bool reduceMotion: Motion.reduce
    readonly property bool focusRunning: focusTimer !== null && focusTimer.state.hasFocusEnd
    property bool isHovering: hover.hovered
    readonly property alias pull: pullTracker

    CompactPullTracker {
        id: pullTracker

        onPulled: (pull, reach) => view.pulled(pull, reach)
        onArmedTick: view.rootState.hapticTick()
        onExpandRequested: view.expandRequested()
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.bottomMargin: 4 + pullTracker.stretch
        scale: view.isHovering && !view.reduceMotion ? 1.03 : 1

        Behavior on scale {
            NumberAnimation { duration: view.reduceMotion ? 150 : 180; easing.type: Easing.OutCubic }
        }

        ContextLoader {
            id: focusLoader

            objectName: "focusContent"
            anchors.fill: parent
            active: view.focusRunning
            sourceComponent: CompactFocusView {
                focusTimer: view.focusTimer
                onExpandRequested: view.expandRequested()
            }
        }

        Item {
            id: strip

            objectName: "nowPlayingStrip"
            anchors.fill: parent
            visible: !view.focusRunning

            Item {
                id: artworkWing

                objectName: "artworkWing"
                anchors.left: parent.left
                width: 52
                height: parent.height
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Expand Corvane")
                Accessible.onPressAction: view.expandRequested()

                CompactWaveButtonStyle {
                    anchors.centerIn: parent
                    pressed: artworkTap.pressed

                    TrackArtworkLink {
                        id: artwork

                        objectName: "compactArtwork"
                        anchors.centerIn: parent
                        size: 28
                        image: view.media ? view.media.state.artwork : undefined
                    }

                    AppIconBadge {
                        visible: view.wave.showMediaPlatformIcon && view.rootState.hasMediaBundleID
                        bundleID: view.rootState.mediaBundleID
                        size: 13
                        x: artwork.x + artwork.width - width + 3
                        y: artwork.y + artwork.height - height + 3
                    }
                }

                TapHandler {
                    id: artworkTap
                    onTapped: view.expandRequested()
                }
            }

            Item {
                objectName: "middle"
                anchors.left: artworkWing.right
                anchors.right: waveWing.left
                height: parent.height
                Accessible.ignored: true

                TapHandler {
                    onTapped: view.expandRequested()
                }
            }

            Item {
                id: waveWing

                objectName: "waveWing"
                anchors.right: parent.right
                width: 52
                height: parent.height
                enabled: view.rootState.mediaAvailable
                Accessible.role: Accessible.Button
                Accessible.name: view.rootState.mediaPlaying ? qsTr("Pause") : qsTr("Play")
                Accessible.onPressAction: view.rootState.togglePlayback()

                CompactWaveButtonStyle {
                    objectName: "waveButton"
                    anchors.centerIn: parent
                    pressed: waveTap.pressed

                    CompactWaveHost {
                        anchors.centerIn: parent
                        width: 34
                        height: 26
                        rootState: view.rootState
                        wave: view.wave
                    }
                }

                TapHandler {
                    id: waveTap
                    onTapped: view.rootState.togglePlayback()
                }
            }
        }
    }

    // The chevron under the strip while it is pulled.
    Symbol {
        objectName: "pullCue"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        visible: pullTracker.stretch > 6
        opacity: pullTracker.cueOpacity
        name: "chevron.down"
        size: pullTracker.armed ? 13 : 15
        font.weight: Font.DemiBold
        color: pullTracker.armed ? Appearance.deckAccent(true) : Qt.rgba(1, 1, 1, 0.55)
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    // Watches every drag without taking it from the buttons.
    PointHandler {
        id: drag

        property bool dragging: false
        property point translation
        property point velocity

        acceptedButtons: Qt.LeftButton
        onPointChanged: {
            if (!active)
                return
            translation = Qt.point(point.scenePosition.x - point.scenePressPosition.x,
                                   point.scenePosition.y - point.scenePressPosition.y)
            velocity = Qt.point(point.velocity.x, point.velocity.y)
            if (!dragging && Math.hypot(translation.x, translation.y) > 4)
                dragging = true
            if (dragging)
                pullTracker.change(translation)
        }
        onActiveChanged: {
            if (active || !dragging)
                return
            dragging = false
            pullTracker.release(translation, velocity)
        }
        onCanceled: {
            dragging = false
            pullTracker.cancel()
        }
    }
}
