import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The Quran's section: the translation and reciter, where the reading stands, the bookmarks,
// the ways into the reader, and the reader's last error.
ColumnLayout {
    id: section

    required property QuranEditorState quranEditor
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
        // qmllint disable type
        values: UtilityEditorTexts.quranTranslations()
        titles: UtilityEditorTexts.quranTranslationTitles()
        // qmllint enable type
        selection: section.quranEditor.quranTranslationEdition
        dark: section.dark
        Layout.fillWidth: true
        onPicked: value => section.quranEditor.chooseQuranTranslation(value)
    }
    UtilityEditorPicker {
        objectName: "reciterPicker"
        label: qsTr("Reciter")
        // qmllint disable type
        values: UtilityEditorTexts.quranReciters()
        titles: UtilityEditorTexts.quranReciterTitles()
        // qmllint enable type
        selection: section.quranEditor.quranReciter
        dark: section.dark
        Layout.fillWidth: true
        onPicked: value => section.quranEditor.chooseQuranReciter(value)
    }
    EditorValueRow {
        objectName: "reading"
        label: qsTr("Reading")
        value: {
            section.quranEditor.quranSurahNumber
            section.quranEditor.quranAyahNumber
            section.quranEditor.quranSurahs
            section.quranEditor.quranPage
            return UtilityEditorTexts.quranReading(section.quranEditor)
        }
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "bookmarks"
        label: qsTr("Bookmarks")
        value: String(section.quranEditor.quranBookmarks.length)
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
            onClicked: section.quranEditor.openQuranReader(false)
        }
        EditorButton {
            objectName: "verseOfDay"
            text: qsTr("Verse of the day")
            symbol: "sun.max"
            dark: section.dark
            onClicked: section.quranEditor.openQuranReader(true)
        }
    }
    UtilityEditorWarning {
        objectName: "quranError"
        visible: section.quranEditor.quranError !== undefined
        text: section.quranEditor.quranError ?? ""
        symbol: "wifi"
        dark: section.dark
    }
}
