pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The link shortcuts' section: links saved from typed text or the clipboard, named groups with
// their links, the links in no group, and clearing everything. Refusals go to the Extensions
// page's status line, not here.
ColumnLayout {
    id: section

    required property LinkShortcutsFeature linkShortcuts
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property LinkEditorFigures figures: LinkEditorFigures {
        state: section.linkShortcuts.state
    }

    // Return is not held back by a blank draft: the feature answers it. The draft is emptied
    // whether or not the link was taken.
    function addLink() {
        linkShortcuts.addShortcut(drafts.shortcutDraft)
        drafts.shortcutDraft = ""
    }
    function addGroup() {
        linkShortcuts.addGroup(drafts.groupDraft)
        drafts.groupDraft = ""
    }

    spacing: 10

    EditorValueRow {
        objectName: "savedLinks"
        label: qsTr("Saved links")
        value: section.figures.savedLinks
        dark: section.dark
        Layout.fillWidth: true
    }

    TextField {
        objectName: "linkField"
        placeholderText: qsTr("Paste or type a link")
        text: section.drafts.shortcutDraft
        Layout.fillWidth: true
        onTextEdited: section.drafts.shortcutDraft = text
        Keys.onReturnPressed: event => { section.addLink(); event.accepted = true }
        Keys.onEnterPressed: event => { section.addLink(); event.accepted = true }
    }

    RowLayout {
        spacing: 8

        EditorButton {
            objectName: "addLink"
            text: qsTr("Add link")
            symbol: "plus"
            enabled: !ModuleEditorTexts.isBlank(section.drafts.shortcutDraft)
            dark: section.dark
            onClicked: section.addLink()
        }
        EditorButton {
            objectName: "addFromClipboard"
            text: qsTr("Add from clipboard")
            symbol: "doc.on.clipboard"
            dark: section.dark
            onClicked: section.linkShortcuts.addShortcutFromClipboard()
        }
    }

    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        TextField {
            objectName: "groupField"
            placeholderText: qsTr("New group")
            text: section.drafts.groupDraft
            Layout.fillWidth: true
            onTextEdited: section.drafts.groupDraft = text
            Keys.onReturnPressed: event => { section.addGroup(); event.accepted = true }
            Keys.onEnterPressed: event => { section.addGroup(); event.accepted = true }
        }
        EditorButton {
            objectName: "addGroup"
            text: qsTr("Add group")
            symbol: "folder.badge.plus"
            enabled: !ModuleEditorTexts.isBlank(section.drafts.groupDraft)
            dark: section.dark
            onClicked: section.addGroup()
        }
    }

    // By count, so typing a group's new name does not rebuild its box under the caret.
    Repeater {
        objectName: "groupBoxes"
        model: section.figures.groups.length

        EditorGroupBox {
            id: box

            required property int index
            readonly property linkEditorGroup group: {
                section.figures.groups
                return section.figures.group(index)
            }

            objectName: "groupBox"
            dark: section.dark
            Layout.fillWidth: true

            header: [
                TextField {
                    objectName: "groupName"
                    placeholderText: qsTr("Group name")
                    Layout.fillWidth: true
                    // The name as the box was built; each edit renames the group.
                    Component.onCompleted: text = box.group.name
                    onTextEdited: section.linkShortcuts.renameGroup(box.group.id, text)
                },
                EditorButton {
                    objectName: "removeGroup"
                    text: qsTr("Remove group")
                    symbol: "xmark"
                    iconOnly: true
                    destructive: true
                    tip: qsTr("Remove group — its links stay saved")
                    dark: section.dark
                    onClicked: section.linkShortcuts.removeGroup(box.group.id)
                }
            ]

            Repeater {
                model: box.group.links

                ShortcutRow {
                    required property string modelData
                    link: modelData
                    linkShortcuts: section.linkShortcuts
                    figures: section.figures
                    dark: section.dark
                    Layout.fillWidth: true
                }
            }
        }
    }

    EditorGroupBox {
        objectName: "ungroupedBox"
        visible: section.figures.ungrouped.length > 0
        dark: section.dark
        Layout.fillWidth: true

        header: Text {
            objectName: "ungroupedHeader"
            text: section.figures.ungroupedHeader
            textFormat: Text.PlainText
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
        }

        Repeater {
            model: section.figures.ungrouped

            ShortcutRow {
                required property string modelData
                link: modelData
                linkShortcuts: section.linkShortcuts
                figures: section.figures
                dark: section.dark
                Layout.fillWidth: true
            }
        }
    }

    EditorButton {
        objectName: "clearLinks"
        text: qsTr("Clear all links")
        symbol: "trash"
        destructive: true
        enabled: section.figures.hasLinks
        dark: section.dark
        onClicked: section.linkShortcuts.clearShortcuts()
    }
}
