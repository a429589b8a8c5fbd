pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The keyboard shortcuts of the Settings page: the play-or-pause and search hot keys, each
// with its recorder and a button that puts the default back. It keeps none of them: every
// capture and reset goes to the hot keys feature, whose setters refuse a combination the other
// hot key holds and say so in the settings pages' sentence, shown here in orange.
DeckSection {
    id: section

    required property HotKeysFeature hotKeys
    // The settings pages' sentence, shared with the general page.
    required property GeneralSettingsState generalSettings
    // Why the last key press was refused, until the next capture or cancel.
    property string recorderHint

    objectName: "shortcutSection"
    title: qsTr("Keyboard Shortcuts")
    subtitle: qsTr("Click a shortcut, then press a new key combination.")

    component ShortcutRow: RowLayout {
        id: row

        required property string title
        required property string symbol
        required property keyCombo combo
        required property keyCombo defaultCombo

        signal capture(keyCombo combo)
        signal reset()

        spacing: 10
        Layout.fillWidth: true

        Symbol {
            name: row.symbol
            size: 13
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            text: row.title
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
        ShortcutRecorder {
            objectName: "recorder"
            combo: row.combo
            dark: section.dark
            Layout.preferredWidth: 150
            Layout.preferredHeight: 26
            Layout.alignment: Qt.AlignVCenter
            onCaptured: combo => {
                section.recorderHint = ""
                row.capture(combo)
            }
            onRefused: hint => {
                section.recorderHint = hint
                section.hotKeys.playRefusalSound()
            }
            onCancelled: section.recorderHint = ""
        }
        DashboardButton {
            objectName: "resetButton"
            symbol: "arrow.uturn.backward"
            text: qsTr("Reset")
            iconOnly: true
            flat: true
            dark: section.dark
            enabled: !ShortcutRecorderLogic.same(row.combo, row.defaultCombo)
            tip: ShortcutRecorderLogic.resetHelp(row.combo, row.defaultCombo)
            // The help shows on a disabled button too.
            ToolTip.visible: tip.length > 0 && resetHover.hovered
            onClicked: row.reset()

            HoverHandler { id: resetHover }
        }
    }

    ColumnLayout {
        spacing: 10
        Layout.fillWidth: true

        ShortcutRow {
            objectName: "toggleRow"
            title: qsTr("Play or pause")
            symbol: "playpause.fill"
            combo: section.hotKeys.state.notchToggleShortcut
            defaultCombo: ShortcutRecorderLogic.defaultToggle
            onCapture: combo => section.hotKeys.recordNotchToggleShortcut(combo)
            onReset: section.hotKeys.resetNotchToggleShortcut()
        }
        ShortcutRow {
            objectName: "searchRow"
            title: qsTr("Search extensions")
            symbol: "magnifyingglass"
            combo: section.hotKeys.state.searchShortcut
            defaultCombo: ShortcutRecorderLogic.defaultSearch
            onCapture: combo => section.hotKeys.recordSearchShortcut(combo)
            onReset: section.hotKeys.resetSearchShortcut()
        }
    }

    Text {
        objectName: "recorderHint"
        visible: section.recorderHint.length > 0
        text: section.recorderHint
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }

    RowLayout {
        id: message

        objectName: "shortcutMessage"
        readonly property bool shown: section.generalSettings.hasSettingsMessage
        // The last sentence stays while the line fades out.
        property string lastText

        visible: opacity > 0
        opacity: shown ? 1 : 0
        spacing: 6
        Layout.fillWidth: true
        Layout.preferredHeight: shown ? implicitHeight : 0

        Behavior on opacity {
            enabled: !Motion.reduce
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
        Binding on lastText {
            when: message.shown
            value: section.generalSettings.settingsMessage
            restoreMode: Binding.RestoreNone
        }

        Symbol {
            name: "exclamationmark.triangle"
            size: DashboardFonts.callout.pixelSize
            color: "#FF9F0A"
            Layout.alignment: Qt.AlignTop
        }
        Text {
            objectName: "shortcutMessageText"
            text: message.lastText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.callout
            color: "#FF9F0A"
            Layout.fillWidth: true
        }
    }
}
