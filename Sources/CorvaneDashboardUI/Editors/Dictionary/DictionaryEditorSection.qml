pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI

// The dictionary module's section: what is installed and where its copy lives, installing one
// from a folder and removing it, and a look-up in either direction with its entries.
ColumnLayout {
    id: section

    required property DictionaryFeature dictionary
    readonly property DictionaryState dictionaryState: dictionary.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property bool installed: figures.installed
    readonly property string folder: figures.folder
    readonly property bool hasFolder: folder.length > 0
    readonly property string noEntry: figures.noEntry

    // The word stays in the field after a look-up.
    function lookUp() {
        dictionary.lookUp(drafts.dictionaryDraft)
    }

    spacing: 10

    DictionaryEditorModel {
        id: figures
        state: section.dictionaryState
    }

    EditorValueRow {
        objectName: "dictionaryName"
        visible: section.installed
        label: qsTr("Dictionary")
        value: figures.name
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "dictionaryEntries"
        visible: section.installed
        label: qsTr("Entries")
        value: figures.entries
        dark: section.dark
        Layout.fillWidth: true
    }
    SettingsCaption {
        objectName: "noDictionary"
        visible: !section.installed
        text: qsTr("No dictionary yet. Extract a StarDict archive, then choose its folder.")
        font: DashboardFonts.body
        dark: section.dark
    }
    RowLayout {
        objectName: "dictionaryFolder"
        visible: section.hasFolder
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("Folder")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        Text {
            objectName: "folderPath"
            text: section.folder
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            horizontalAlignment: Text.AlignRight
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
            Layout.fillWidth: true
        }
    }
    RowLayout {
        objectName: "dictionaryMessage"
        visible: section.dictionaryState.hasDictionaryMessage
        spacing: 6
        Layout.fillWidth: true

        Symbol {
            name: "exclamationmark.triangle.fill"
            size: 13
            color: Appearance.systemColor("orange", section.dark)
        }
        Text {
            objectName: "dictionaryMessageText"
            text: section.dictionaryState.dictionaryMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.body
            color: Appearance.systemColor("orange", section.dark)
            Layout.fillWidth: true
        }
    }
    EditorButton {
        objectName: "chooseDictionary"
        text: qsTr("Choose dictionary folder…")
        symbol: "character.book.closed"
        dark: section.dark
        onClicked: section.dictionary.chooseDictionaryFolder()
    }
    EditorButton {
        objectName: "removeDictionary"
        text: qsTr("Remove dictionary")
        symbol: "trash"
        destructive: true
        enabled: section.hasFolder
        dark: section.dark
        onClicked: section.dictionary.removeDictionary()
    }

    EditorGroupBox {
        objectName: "searchBox"
        dark: section.dark
        Layout.fillWidth: true

        header: SettingsGroupLabel {
            objectName: "searchHeader"
            title: qsTr("Search")
            dark: section.dark
        }

        EditorSegments {
            objectName: "direction"
            visible: section.installed
            label: qsTr("Direction")
            options: [figures.forwardLabel, figures.reverseLabel]
            selectedIndex: section.dictionaryState.dictionaryReversed ? 1 : 0
            dark: section.dark
            Layout.fillWidth: true
            onPicked: index => section.dictionary.changeDictionaryDirection(index === 1)
        }
        SettingsCaption {
            objectName: "reverseNote"
            visible: section.installed && section.dictionaryState.dictionaryReversed
            text: qsTr("Reverse direction is derived from this dictionary's own glosses — no published English→Malay StarDict exists.")
            dark: section.dark
        }
        TextField {
            objectName: "lookUpField"
            placeholderText: qsTr("Cari perkataan")
            text: section.drafts.dictionaryDraft
            Layout.fillWidth: true
            onTextEdited: section.drafts.dictionaryDraft = text
            Keys.onReturnPressed: event => { section.lookUp(); event.accepted = true }
            Keys.onEnterPressed: event => { section.lookUp(); event.accepted = true }
        }
        EditorButton {
            objectName: "lookUp"
            text: qsTr("Look up")
            symbol: "magnifyingglass"
            enabled: !ModuleEditorTexts.isBlank(section.drafts.dictionaryDraft)
            dark: section.dark
            onClicked: section.lookUp()
        }
        RowLayout {
            objectName: "building"
            visible: section.dictionaryState.dictionaryBuilding
            spacing: 6

            Symbol {
                name: "hourglass"
                size: 13
                color: DashboardSurfaceStyle.textColor(section.dark, 1)
            }
            Text {
                text: qsTr("Deriving the reverse index from this dictionary's glosses…")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 1)
                Layout.fillWidth: true
            }
        }
        Text {
            objectName: "noEntry"
            visible: section.noEntry.length > 0
            text: section.noEntry
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
            Layout.fillWidth: true
        }
        Repeater {
            objectName: "entryRows"
            model: section.dictionaryState.dictionaryEntries

            ColumnLayout {
                id: entry

                required property dictionaryEntry modelData

                objectName: "entryRow"
                spacing: 4
                Layout.fillWidth: true

                Text {
                    objectName: "entryWord"
                    text: entry.modelData.word
                    textFormat: Text.PlainText
                    font: DashboardFonts.headline
                    color: DashboardSurfaceStyle.textColor(section.dark, 0)
                    Layout.fillWidth: true
                }
                // Selectable, so a definition can be copied.
                TextEdit {
                    objectName: "entryDefinition"
                    text: entry.modelData.definition
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font: DashboardFonts.body
                    color: DashboardSurfaceStyle.textColor(section.dark, 1)
                    Layout.fillWidth: true
                }
            }
        }
    }

    SettingsCaption {
        objectName: "dictionaryNote"
        text: qsTr("Offline. Corvane reads your dictionary files only when you ask it to.")
        dark: section.dark
    }
}
