pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The open Quran reader over the panel: a toolbar (close, surah, page and juz, bookmarks,
// copy, text size, reading settings), the Mushaf page, the selected ayah's translation and the
// recitation bar. Every control reads the Quran feature's state or calls its operations.
Item {
    id: reader

    required property QuranFeature quran
    readonly property QuranState quranState: quran.state
    // Space kept free above the content (the notch's height).
    property real topInset: 0
    // True while the reader grows from the Quran card or shrinks back into it. It is laid out
    // at each frame's size meanwhile; what does not fit yet is cut at its edges.
    property bool growing: false

    clip: growing

    // The logic reads the state itself; each binding names what it follows.
    readonly property quranPageBadge pageBadge: viewModel.pageBadge

    QuranReaderModel {
        id: viewModel
        state: reader.quranState
    }
    QuranBookmarksMenuModel {
        id: bookmarksMenuModel
        quran: reader.quran
    }
    readonly property bool bookmarked: {
        quranState.quranBookmarks
        quranState.quranSurahNumber
        quranState.quranAyahNumber
        return QuranReaderLogic.isBookmarked(quranState)
    }

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: MushafPalette.ambient
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        anchors.topMargin: 10 + reader.topInset
        spacing: 8

        // The toolbar.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: toolbar.implicitHeight + 10
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.04)

            RowLayout {
                id: toolbar
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 6

                MushafChip {
                    objectName: "quranClose"
                    title: qsTr("Close mushaf")
                    symbol: "arrow.down.right.and.arrow.up.left"
                    onClicked: reader.quran.toggleQuranExpanded()
                }
                ComboBox {
                    id: surahPicker
                    objectName: "quranSurahPicker"
                    Layout.maximumWidth: 200
                    Layout.preferredWidth: 160
                    implicitHeight: 20
                    font.pixelSize: 9
                    // The logic reads the state itself; each binding names what it follows.
                    model: {
                        reader.quranState.quranSurahs
                        return QuranReaderLogic.surahTitles(reader.quranState)
                    }
                    currentIndex: {
                        reader.quranState.quranSurahs
                        reader.quranState.quranSurahNumber
                        return QuranReaderLogic.selectedSurahIndex(reader.quranState)
                    }
                    Accessible.name: qsTr("Surah")
                    background: Rectangle {
                        radius: height / 2
                        color: Qt.rgba(1, 1, 1, 0.07)
                        border.width: 0.8
                        border.color: Qt.rgba(MushafPalette.gold.r, MushafPalette.gold.g, MushafPalette.gold.b, 0.3)
                    }
                    contentItem: Text {
                        leftPadding: 9
                        text: surahPicker.displayText
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        font.weight: Font.DemiBold
                        color: MushafPalette.gold
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    indicator: Symbol {
                        x: surahPicker.width - width - 8
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.down"
                        size: 9
                        color: MushafPalette.gold
                    }
                    onActivated: index => reader.quran.selectQuranSurah(QuranReaderLogic.surahNumberAt(reader.quranState, index), 1)
                }
                Row {
                    objectName: "quranPageBadge"
                    visible: reader.pageBadge.shown
                    spacing: 5
                    Text {
                        objectName: "quranPageText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: reader.pageBadge.page
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.bold: true
                        font.letterSpacing: 1.1
                        color: Qt.rgba(MushafPalette.gold.r, MushafPalette.gold.g, MushafPalette.gold.b, 0.8)
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 2.5
                        height: 2.5
                        radius: 1.25
                        color: MushafPalette.gold
                        opacity: 0.6 * 0.8
                    }
                    Text {
                        objectName: "quranJuzText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: reader.pageBadge.juz
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.bold: true
                        font.letterSpacing: 1.1
                        color: Qt.rgba(MushafPalette.gold.r, MushafPalette.gold.g, MushafPalette.gold.b, 0.8)
                    }
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 6 }
                MushafChip {
                    objectName: "quranBookmark"
                    title: reader.bookmarked ? qsTr("Remove bookmark") : qsTr("Bookmark ayah")
                    symbol: reader.bookmarked ? "bookmark.fill" : "bookmark"
                    onClicked: reader.quran.toggleQuranBookmark()
                }
                MushafChip {
                    id: bookmarksButton
                    objectName: "quranBookmarks"
                    title: qsTr("Bookmarks")
                    symbol: "books.vertical"
                    onClicked: bookmarksMenu.popup(bookmarksButton, 0, bookmarksButton.height)

                    ChoiceMenu {
                        id: bookmarksMenu
                        objectName: "quranBookmarksMenu"
                        titles: bookmarksMenuModel.titles
                        disabledIndex: bookmarksMenuModel.disabledIndex
                        onChosen: index => reader.quran.openQuranBookmark(reader.quranState.quranBookmarks[index])
                    }
                }
                MushafChip {
                    id: copyButton
                    objectName: "quranCopy"
                    property bool copied: false
                    title: qsTr("Copy ayah")
                    symbol: copied ? "checkmark" : "doc.on.doc"
                    onClicked: {
                        reader.quran.copyQuranAyah()
                        copied = true
                        copiedReset.restart()
                    }
                    Timer {
                        id: copiedReset
                        interval: DeckMotion.confirmation
                        onTriggered: copyButton.copied = false
                    }
                }
                Rectangle {
                    implicitWidth: 1
                    implicitHeight: 14
                    color: Qt.rgba(MushafPalette.gold.r, MushafPalette.gold.g, MushafPalette.gold.b, 0.25)
                }
                MushafChip {
                    objectName: "quranSmaller"
                    title: qsTr("Smaller text")
                    symbol: "textformat.size.smaller"
                    onClicked: reader.quran.updateQuranFontSize(reader.quranState.quranFontSize - 2)
                }
                MushafChip {
                    objectName: "quranLarger"
                    title: qsTr("Larger text")
                    symbol: "textformat.size.larger"
                    onClicked: reader.quran.updateQuranFontSize(reader.quranState.quranFontSize + 2)
                }
                MushafChip {
                    id: settingsButton
                    objectName: "quranSettings"
                    title: qsTr("Reading settings")
                    symbol: "slider.horizontal.3"
                    onClicked: settingsMenu.popup(settingsButton, 0, settingsButton.height)

                    Menu {
                        id: settingsMenu
                        objectName: "quranSettingsMenu"
                        ChoiceMenu {
                            title: qsTr("Page")
                            titles: QuranReaderLogic.pageTitles
                            checkable: true
                            checkedIndex: reader.quranState.quranDarkPage ? 0 : 1
                            onChosen: index => reader.quran.setQuranDarkPage(index === 0)
                        }
                        ChoiceMenu {
                            title: qsTr("Translation")
                            titles: QuranReaderLogic.translationTitles
                            checkable: true
                            checkedIndex: QuranReaderLogic.translationIndex(reader.quranState.quranTranslationEdition)
                            onChosen: index => reader.quran.chooseQuranTranslation(QuranReaderLogic.translationValue(index))
                        }
                        ChoiceMenu {
                            title: qsTr("Reciter")
                            titles: QuranReaderLogic.reciterTitles
                            checkable: true
                            checkedIndex: QuranReaderLogic.reciterIndex(reader.quranState.quranReciter)
                            onChosen: index => reader.quran.chooseQuranReciter(QuranReaderLogic.reciterValue(index))
                        }
                    }
                }
            }
        }

        // The last loading error.
        Row {
            objectName: "quranReaderError"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            visible: reader.quranState.hasQuranError
            spacing: 4
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "wifi.exclamationmark"
                size: 10
                color: "orange"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: reader.quranState.quranError
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.Medium
                color: "orange"
            }
        }

        MushafFlowPage {
            id: mushaf
            objectName: "mushafPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            quran: reader.quran
        }

        // The selected ayah's translation.
        Rectangle {
            id: translation
            objectName: "quranTranslationPanel"
            Layout.fillWidth: true
            visible: reader.quranState.quranTranslation.length > 0
            implicitHeight: translationRow.implicitHeight + 20
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.04)

            // Each ayah has a panel of its own: another ayah's fades in while the last one's
            // fades out, easing out over 0.2 s; at once under reduce motion or while hidden.
            readonly property string key: QuranReaderLogic.reference(reader.quranState.quranSurahNumber,
                                                                     reader.quranState.quranAyahNumber)
            property string shownKey
            property string shownText
            property string leavingKey
            property string leavingText
            Component.onCompleted: {
                shownKey = key
                shownText = reader.quranState.quranTranslation
            }
            onKeyChanged: {
                if (shownText.length > 0) {
                    leavingKey = shownKey
                    leavingText = shownText
                    ayahFade.run(0, 1)
                }
                shownKey = key
                shownText = reader.quranState.quranTranslation
            }
            Connections {
                target: reader.quranState
                function onQuranTranslationChanged() { translation.shownText = reader.quranState.quranTranslation }
            }
            DeckFollower {
                id: ayahFade
                objectName: "quranAyahFade"
                target: 1
                animation: QuranReaderLogic.ayahChange
                instant: Motion.reduce
                active: reader.visible
            }

            // The last ayah's panel while it fades, cut to the new one's size.
            Item {
                objectName: "quranLeavingTranslation"
                anchors.fill: parent
                visible: ayahFade.running
                opacity: 1 - Math.max(0, Math.min(1, ayahFade.value))
                clip: true

                Row {
                    id: leavingRow
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 10

                    Rectangle {
                        y: 1
                        width: leavingReference.implicitWidth + 12
                        height: 16
                        radius: 8
                        color: Qt.rgba(MushafPalette.gold.r, MushafPalette.gold.g, MushafPalette.gold.b, 0.12)
                        Text {
                            id: leavingReference
                            anchors.centerIn: parent
                            text: translation.leavingKey
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            font.bold: true
                            color: MushafPalette.gold
                        }
                    }
                    Text {
                        objectName: "quranLeavingText"
                        width: leavingRow.width - leavingReference.implicitWidth - 12 - leavingRow.spacing
                        text: ayahFade.running ? translation.leavingText : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        font.family: "serif"
                        color: Qt.rgba(1, 1, 1, 0.88)
                    }
                }
            }

            Row {
                id: translationRow
                objectName: "quranTranslationRow"
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 10
                opacity: Math.max(0, Math.min(1, ayahFade.value))

                Rectangle {
                    y: 1
                    width: reference.implicitWidth + 12
                    height: 16
                    radius: 8
                    color: Qt.rgba(MushafPalette.gold.r, MushafPalette.gold.g, MushafPalette.gold.b, 0.12)
                    Text {
                        id: reference
                        objectName: "quranReference"
                        anchors.centerIn: parent
                        text: translation.key
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        font.bold: true
                        color: MushafPalette.gold
                    }
                }
                Flickable {
                    objectName: "quranTranslationScroller"
                    width: translationRow.width - reference.implicitWidth - 12 - translationRow.spacing
                    height: QuranReaderLogic.translationBoxHeight(translationText.implicitHeight)
                    contentHeight: translationText.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    TextEdit {
                        id: translationText
                        objectName: "quranTranslationText"
                        width: parent.width
                        text: reader.quranState.quranTranslation
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 13
                        font.family: "serif"
                        color: Qt.rgba(1, 1, 1, 0.88)
                    }
                }
            }
        }

        // The recitation bar.
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Column {
                Layout.preferredWidth: 150
                spacing: 1
                Text {
                    objectName: "quranReciterName"
                    width: 150
                    text: QuranReaderLogic.reciterTitle(reader.quranState.quranReciter)
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: Qt.rgba(1, 1, 1, 0.9)
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "quranPositionLine"
                    visible: viewModel.hasPosition
                    text: viewModel.positionLine
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.5)
                }
            }
            Item { Layout.fillWidth: true }
            Row {
                spacing: 8
                MushafChip {
                    objectName: "quranNextPage"
                    title: qsTr("Next page")
                    symbol: "chevron.left"
                    onClicked: reader.quran.stepQuranPage(1)
                }
                MushafChip {
                    objectName: "quranReaderRecite"
                    prominent: true
                    title: QuranCardLogic.recitationTitle(reader.quranState.quranPlaying, true)
                    symbol: reader.quranState.quranPlaying ? "pause.fill" : "play.fill"
                    onClicked: reader.quran.toggleQuranRecitation()
                }
                MushafChip {
                    objectName: "quranPreviousPage"
                    title: qsTr("Previous page")
                    symbol: "chevron.right"
                    onClicked: reader.quran.stepQuranPage(-1)
                }
            }
            Item { Layout.fillWidth: true }
            Item { Layout.preferredWidth: 150; implicitHeight: 1 }
        }
    }

    BusyIndicator {
        objectName: "quranSpinner"
        anchors.centerIn: parent
        width: 24
        height: 24
        running: visible
        visible: {
            reader.quranState.quranBusy
            reader.quranState.quranPage
            return QuranReaderLogic.showsSpinner(reader.quranState)
        }
        palette.dark: MushafPalette.gold
    }
}
