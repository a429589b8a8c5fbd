import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Corvane.PanelUI
import Corvane.Features

// The Quran module's deck card: where the reader stands (surah, ayah, the Arabic surah name),
// how far through the whole Quran, the last loading error, and chips to recite, open the
// Mushaf and go to today's verse. The open reader lies over the whole panel (QuranReader);
// this card keeps nothing of its own.
Item {
    id: card

    required property QuranFeature quran
    readonly property QuranState quranState: quran.state
    property color accent: "teal"

    readonly property string ayahLine: reading.ayahLine

    // The ayah line, the place in the whole text and the error, as the state gives them.
    QuranCardModel {
        id: reading
        state: card.quranState
    }

    implicitWidth: 160
    implicitHeight: 110

    Component.onCompleted: {
        quran.loadQuranSurahs()
        if (quranState.quranArabic.length === 0)
            quran.startQuranAyahLoad()
    }

    // The card's own surface: it is placed bare.
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(1, 1, 1, 0.045)
    }
    Shape {
        anchors.fill: parent
        layer.enabled: false
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: card.width
                centerY: 0
                centerRadius: 46
                focalX: card.width
                focalY: 0
                GradientStop { position: 0; color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.15) }
                GradientStop { position: 1; color: "transparent" }
            }
            startX: card.width - 46; startY: 0
            PathLine { x: card.width - 14; y: 0 }
            PathArc { x: card.width; y: 14; radiusX: 14; radiusY: 14 }
            PathLine { x: card.width; y: 46 }
            PathLine { x: card.width - 46; y: 46 }
            PathLine { x: card.width - 46; y: 0 }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.13)
    }

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 9
        spacing: 4

        DeckCardHeader {
            width: parent.width
            symbol: "book.closed.fill"
            title: "QURAN"
            tint: card.accent
        }

        Item {
            width: parent.width
            height: Math.max(titles.height, arabic.height)

            Column {
                id: titles
                anchors.left: parent.left
                anchors.right: arabic.left
                anchors.rightMargin: 4
                spacing: 1

                Text {
                    objectName: "quranTitle"
                    width: parent.width
                    text: QuranCardLogic.title(card.quranState.quranSurahName, card.quranState.quranSurahNumber)
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "quranAyahLine"
                    width: parent.width
                    text: card.ayahLine
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.55)
                    font.pixelSize: 8
                    font.weight: Font.Medium
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
            Text {
                id: arabic
                objectName: "quranArabicName"
                anchors.right: parent.right
                width: Math.min(implicitWidth, parent.width * 0.55)
                text: QuranCardLogic.arabicName(card.quranState.quranSurahArabicName)
                textFormat: Text.PlainText
                color: "white"
                font.family: MushafPageLogic.fontFamily
                font.pixelSize: 17
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                maximumLineCount: 1
                // Arabic runs right to left by itself; the name keeps to the trailing edge.
                horizontalAlignment: Text.AlignRight
            }
        }

        Item {
            id: progress
            objectName: "quranProgress"
            width: parent.width
            height: 3
            readonly property string tooltip: reading.positionTooltip
            visible: reading.hasPosition
            ToolTip.text: tooltip
            ToolTip.visible: progressArea.containsMouse
            ToolTip.delay: 600

            Rectangle {
                anchors.fill: parent
                radius: 1.5
                color: Qt.rgba(1, 1, 1, 0.08)
            }
            Rectangle {
                objectName: "quranProgressFill"
                width: reading.position * parent.width / 100
                height: parent.height
                radius: 1.5
                color: card.accent
            }
            MouseArea {
                id: progressArea
                anchors.fill: parent
                anchors.margins: -3
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }

        Text {
            objectName: "quranError"
            width: parent.width
            visible: reading.hasError
            text: reading.errorText
            textFormat: Text.PlainText
            color: "orange"
            font.pixelSize: 8
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Row {
        objectName: "quranChips"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 9
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        QuranCardChip {
            objectName: "quranRecite"
            tint: card.accent
            title: QuranCardLogic.recitationTitle(card.quranState.quranPlaying, false)
            symbol: card.quranState.quranPlaying ? "pause.fill" : "play.fill"
            onClicked: card.quran.toggleQuranRecitation()
        }
        QuranCardChip {
            objectName: "quranOpen"
            tint: card.accent
            title: qsTr("Open mushaf")
            symbol: "book.pages"
            onClicked: card.quran.toggleQuranExpanded()
        }
        QuranCardChip {
            objectName: "quranToday"
            tint: card.accent
            title: qsTr("Today's verse")
            symbol: "sun.max"
            onClicked: {
                card.quran.goToQuranVerseOfDay()
                card.quran.toggleQuranExpanded()
            }
        }
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: QuranCardLogic.accessibleName(quranState.quranSurahName, ayahLine)
}
