import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The Quran's section: the translation and reciter, where the reading stands, the bookmarks,
// the ways into the reader, and the reader's last error.
ColumnLayout {
    id: section

    required property QuranFeature quran
    readonly property QuranState quranState: quran.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Uthmani script with translation from AlQuran Cloud and per-ayah recitation. Surahs you open are saved on this computer, so they read offline afterwards.")
        dark: section.dark
    }
    UtilityEditorPicker {
        objectName: "translationPicker"
        label: qsTr("Translation")
        values: UtilityEditorTexts.quranTranslations
        titles: UtilityEditorTexts.quranTranslationTitles
        selection: section.quranState.quranTranslationEdition
        dark: section.dark
        Layout.fillWidth: true
        onPicked: value => section.quran.chooseQuranTranslation(value)
    }
    UtilityEditorPicker {
        objectName: "reciterPicker"
        label: qsTr("Reciter")
        values: UtilityEditorTexts.quranReciters
        titles: UtilityEditorTexts.quranReciterTitles
        selection: section.quranState.quranReciter
        dark: section.dark
        Layout.fillWidth: true
        onPicked: value => section.quran.chooseQuranReciter(value)
    }
    EditorValueRow {
        objectName: "reading"
        label: qsTr("Reading")
        value: {
            section.quranState.quranSurahNumber
            section.quranState.quranAyahNumber
            section.quranState.quranSurahs
            section.quranState.quranPage
            return UtilityEditorTexts.quranReading(section.quranState)
        }
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "bookmarks"
        label: qsTr("Bookmarks")
        value: String(section.quranState.quranBookmarks.length)
        dark: section.dark
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 8

        EditorButton {
            objectName: "openMushaf"
            text: qsTr("Open mushaf")
            symbol: "book.pages"
            dark: section.dark
            onClicked: section.quran.openQuranReader(false)
        }
        EditorButton {
            objectName: "verseOfDay"
            text: qsTr("Verse of the day")
            symbol: "sun.max"
            dark: section.dark
            onClicked: section.quran.openQuranReader(true)
        }
    }
    UtilityEditorWarning {
        objectName: "quranError"
        visible: section.quranState.hasQuranError
        text: section.quranState.quranError
        symbol: "wifi"
        dark: section.dark
    }
}
