import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.Features
import Corvane.DashboardUI

// The Overview's large card: the artwork, the track and its artist and album, the transport
// buttons, the source chip, and the progress bar with elapsed and remaining time. Commands go
// to the model; the progress moves four times a second while a shown track plays.
Item {
    id: card

    required property MediaFeature media
    required property OverviewFigures figures
    property bool dark: false

    implicitHeight: column.implicitHeight + 40
    implicitWidth: 420

    Accessible.role: Accessible.Grouping
    Accessible.name: figures.nowPlayingAccessibleName

    Timer {
        objectName: "progressTick"
        interval: 250
        repeat: true
        // A paused track stands still, so only a playing one ticks.
        running: card.visible && card.figures.playing
        onTriggered: card.figures.now = new Date()
    }

    DashboardSurface {
        anchors.fill: parent
        radius: 22
        dark: card.dark
    }

    ColumnLayout {
        id: column

        x: 20
        y: 20
        width: card.width - 40
        spacing: 14

        RowLayout {
            spacing: 16
            Layout.fillWidth: true

            Rectangle {
                id: artwork
                objectName: "artwork"
                implicitWidth: 88
                implicitHeight: 88
                radius: 14
                color: Qt.rgba(0.5, 0.5, 0.5, 0.15)
                border.width: 1
                border.color: DashboardSurfaceStyle.separatorColor(card.dark)
                Layout.alignment: Qt.AlignTop

                ArtworkImage {
                    id: artworkImage
                    anchors.fill: parent
                    radius: artwork.radius
                    image: card.media.state.artwork
                }
                Symbol {
                    anchors.centerIn: parent
                    visible: !artworkImage.loaded
                    name: "music.note"
                    size: 30
                    color: DashboardSurfaceStyle.textColor(card.dark, 1)
                }
            }
            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                Text {
                    objectName: "trackTitle"
                    text: card.figures.trackTitle
                    textFormat: Text.PlainText
                    font.pixelSize: DashboardFonts.title3.pixelSize
                    font.bold: true
                    color: DashboardSurfaceStyle.textColor(card.dark, 0)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "trackDetail"
                    text: card.figures.trackDetail
                    textFormat: Text.PlainText
                    font: DashboardFonts.callout
                    color: DashboardSurfaceStyle.textColor(card.dark, 1)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
                RowLayout {
                    spacing: 8

                    DashboardButton {
                        objectName: "previousButton"
                        text: qsTr("Previous track")
                        tip: text
                        symbol: "backward.fill"
                        iconOnly: true
                        enabled: card.figures.mediaActive
                        dark: card.dark
                        onClicked: card.media.send("previous", 0)
                    }
                    DashboardButton {
                        objectName: "playPauseButton"
                        text: card.figures.playing ? qsTr("Pause") : qsTr("Play")
                        tip: card.figures.playing ? qsTr("Pause (Ctrl+Shift+Space)") : qsTr("Play (Ctrl+Shift+Space)")
                        symbol: card.figures.playing ? "pause.fill" : "play.fill"
                        iconOnly: true
                        prominent: true
                        enabled: card.figures.mediaActive
                        dark: card.dark
                        onClicked: card.media.send("toggle", 0)
                    }
                    DashboardButton {
                        objectName: "nextButton"
                        text: qsTr("Next track")
                        tip: text
                        symbol: "forward.fill"
                        iconOnly: true
                        enabled: card.figures.mediaActive
                        dark: card.dark
                        onClicked: card.media.send("next", 0)
                    }
                }
            }
            Rectangle {
                objectName: "sourceChip"
                implicitWidth: chipRow.implicitWidth + 20
                implicitHeight: chipRow.implicitHeight + 12
                radius: height / 2
                color: Qt.rgba(0.5, 0.5, 0.5, 0.35 * 0.5)
                Layout.alignment: Qt.AlignTop
                Layout.leftMargin: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Source: ") + card.figures.sourceLabel

                RowLayout {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6

                    Image {
                        objectName: "sourceIcon"
                        source: AppIcons.source(card.figures.sourceBundleID)
                        sourceSize.width: 40
                        sourceSize.height: 40
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        visible: status === Image.Ready
                    }
                    Text {
                        objectName: "sourceLabel"
                        text: card.figures.sourceLabel.toUpperCase()
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        font.bold: true
                        font.family: "monospace"
                        color: DashboardSurfaceStyle.textColor(card.dark, 1)
                    }
                }
            }
        }

        ColumnLayout {
            spacing: 14
            Layout.fillWidth: true

            ProgressBar {
                objectName: "progressBar"
                from: 0
                to: card.figures.progressTotal
                value: card.figures.position
                Layout.fillWidth: true
                Accessible.name: qsTr("Playback progress")
                Accessible.description: card.figures.progressAccessibleValue
                background: Rectangle {
                    implicitHeight: 4
                    radius: 2
                    color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
                }
                contentItem: Item {
                    implicitHeight: 4
                    Rectangle {
                        width: parent.width * Math.min(1, card.figures.position / card.figures.progressTotal)
                        height: parent.height
                        radius: 2
                        color: Appearance.deckAccent(card.dark)
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true

                Text {
                    objectName: "elapsedText"
                    text: card.figures.elapsedText
                    textFormat: Text.PlainText
                    font: DashboardFonts.caption
                    color: DashboardSurfaceStyle.textColor(card.dark, 1)
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "remainingText"
                    text: card.figures.remainingText
                    textFormat: Text.PlainText
                    font: DashboardFonts.caption
                    color: DashboardSurfaceStyle.textColor(card.dark, 1)
                }
            }
        }
    }
}
