pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.DashboardUI

// The live picture of the open panel at the top of the Studio's layout sub-page: a mock-up at
// 0.72 of the panel's width, drawn with the panel's own outline (straight top, the compact
// corner radius below), holding the player row and the deck's rows as the deck lays them out:
// each band, and each card row's first page of tiles on the three-column grid, with dots for
// its further pages. A picture only: nothing in it takes the pointer.
Item {
    id: preview

    // The modules the preview shows; none shows none.
    required property ModuleCatalogueFeature catalogue
    // The panel's width and corner the mock-up is drawn at.
    required property NotchAppearanceState look
    // The lyrics band's line is read from here; none leaves that line empty.
    property LyricsFeature lyrics: null
    // The deck layout feature, whose laid-out deck the rows follow; none lays them out afresh.
    property DeckLayoutFeature deck: null
    // The shortcuts band's row counts these links; none counts none.
    property LinkShortcutsState links: null
    // The player row draws this track; none draws none playing.
    property MediaState media: null
    property bool dark: Appearance.dashboardDark
    readonly property alias figures: figures
    // When the lyrics band's line was last read.
    property date lyricMoment: new Date()
    readonly property string lyricLine: lyrics ? lyrics.lyric(lyricMoment).current : ""
    readonly property color accent: Appearance.deckAccent(true)

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight + 40
    Accessible.role: Accessible.Graphic
    Accessible.name: figures.accessibleName

    NotchPreviewFigures {
        id: figures
        catalogue: preview.catalogue
        look: preview.look
        deck: preview.deck
        links: preview.links
        media: preview.media
    }

    // Ticks only while a lyrics band shows on a visible page.
    Timer {
        objectName: "lyricTick"
        running: preview.visible && figures.showsLyrics && preview.lyrics !== null
        interval: figures.lyricInterval(figures.playing)
        repeat: true
        onTriggered: preview.lyricMoment = new Date()
    }

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Qt.rgba(0.5, 0.5, 0.5, 0.28 * 0.18)
    }

    ColumnLayout {
        id: column

        y: 20
        width: preview.width
        spacing: 12

        RowLayout {
            spacing: 6
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18

            Symbol {
                name: "eye"
                size: 12
                color: DashboardSurfaceStyle.textColor(preview.dark, 0)
            }
            Text {
                text: qsTr("Live preview")
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.caption.pixelSize
                font.weight: Font.DemiBold
                color: DashboardSurfaceStyle.textColor(preview.dark, 0)
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                text: qsTr("Updates instantly")
                textFormat: Text.PlainText
                font: DashboardFonts.caption
                color: DashboardSurfaceStyle.textColor(preview.dark, 1)
            }
        }

        Item {
            id: mockup

            objectName: "mockup"
            implicitWidth: figures.width
            implicitHeight: content.implicitHeight + 28
            Layout.preferredWidth: figures.width
            Layout.preferredHeight: implicitHeight
            Layout.alignment: Qt.AlignHCenter

            NotchMorphShape {
                objectName: "mockupFill"
                anchors.fill: parent
                color: "black"
                bottomLeading: figures.bottomRadius
                bottomTrailing: figures.bottomRadius
            }
            NotchMorphShape {
                objectName: "mockupOutline"
                anchors.fill: parent
                color: Qt.rgba(1, 1, 1, 0.13)
                lineWidth: 1
                bottomLeading: figures.bottomRadius
                bottomTrailing: figures.bottomRadius
            }

            ColumnLayout {
                id: content

                x: 14
                y: 14
                width: mockup.width - 28
                spacing: 12

                RowLayout {
                    objectName: "playerRow"
                    spacing: 12
                    Layout.fillWidth: true

                    Rectangle {
                        id: frame
                        implicitWidth: 42
                        implicitHeight: 42
                        radius: 42 * 0.27
                        color: Qt.rgba(1, 1, 1, 0.06)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.16)

                        ArtworkImage {
                            id: artwork
                            anchors.fill: parent
                            radius: frame.radius
                            image: preview.media ? preview.media.artwork : undefined
                        }
                        Symbol {
                            anchors.centerIn: parent
                            visible: !artwork.loaded
                            name: "music.note"
                            size: 17
                            color: Qt.rgba(1, 1, 1, 0.55)
                        }
                    }
                    ColumnLayout {
                        spacing: 3
                        Layout.fillWidth: true

                        Text {
                            objectName: "playerTitle"
                            text: figures.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: DashboardFonts.headline
                            color: "white"
                            Layout.fillWidth: true
                        }
                        Text {
                            objectName: "extensionCount"
                            text: figures.countText
                            textFormat: Text.PlainText
                            font: DashboardFonts.caption
                            color: Qt.rgba(1, 1, 1, 0.6)
                        }
                    }
                    Rectangle {
                        implicitWidth: 34
                        implicitHeight: 34
                        radius: 17
                        color: preview.accent

                        Symbol {
                            objectName: "playSymbol"
                            anchors.centerIn: parent
                            name: figures.playSymbol
                            size: 15
                            color: "black"
                        }
                    }
                }

                Repeater {
                    model: figures.rows

                    Item {
                        id: deckRow

                        required property notchPreviewRow modelData
                        required property int index

                        objectName: modelData.band ? "band_" + modelData.module : "cardRow" + index
                        implicitHeight: modelData.band ? band.implicitHeight : cards.implicitHeight
                        Layout.fillWidth: true

                        NotchPreviewBand {
                            id: band

                            visible: deckRow.modelData.band
                            width: deckRow.width
                            title: deckRow.modelData.title
                            symbol: deckRow.modelData.symbol
                            detail: deckRow.modelData.lyrics ? preview.lyricLine : deckRow.modelData.detail
                        }
                        NotchPreviewCardRow {
                            id: cards

                            visible: !deckRow.modelData.band
                            width: deckRow.width
                            row: deckRow.modelData
                        }
                    }
                }
            }
        }
    }
}
