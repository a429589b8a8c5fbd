import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The keyboard lock's section: what a lock does, how long it lasts, whether the keyboard is
// locked and for how much longer, why the last lock failed, and locking or unlocking at once.
// The length is chosen only while the keyboard is free.
ColumnLayout {
    id: section

    required property KeyboardLockFeature keyboardLock
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property bool locked: keyboardLock.state.isKeyboardLocked

    spacing: 10

    Text {
        objectName: "explanation"
        text: qsTr("Freezes all keyboard, modifier, and media-key input so you can wipe the keys without typing. Mouse and touchpad keep working — click the notch card or the tray icon to unlock, or just wait for the timer.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    EditorSegments {
        objectName: "lockFor"
        label: qsTr("Lock for")
        options: [qsTr("30 seconds"), qsTr("1 minute"), qsTr("2 minutes"), qsTr("5 minutes")]
        selectedIndex: DeviceEditorTexts.lockDurationIndex(section.keyboardLock.state.keyboardLockDuration)
        enabled: !section.locked
        opacity: enabled ? 1 : 0.5
        dark: section.dark
        Layout.fillWidth: true
        onPicked: index => section.keyboardLock.setKeyboardLockDuration(DeviceEditorTexts.lockDurationFor(index))
    }
    EditorValueRow {
        objectName: "status"
        label: qsTr("Status")
        value: {
            section.keyboardLock.state.isKeyboardLocked
            section.keyboardLock.state.keyboardLockRemaining
            return DeviceEditorTexts.lockStatus(section.keyboardLock.state)
        }
        dark: section.dark
        Layout.fillWidth: true
    }
    Text {
        objectName: "lockMessage"
        visible: section.keyboardLock.state.hasKeyboardLockMessage
        text: section.keyboardLock.state.keyboardLockMessage
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: Appearance.systemColor("orange", section.dark)
        Layout.fillWidth: true
    }
    // No permission guards the lock here, so there is no privacy pane to open.
    EditorButton {
        objectName: "lockButton"
        text: section.locked ? qsTr("Unlock keyboard") : qsTr("Lock keyboard now")
        symbol: section.locked ? "lock.open" : "lock"
        dark: section.dark
        onClicked: section.keyboardLock.toggleKeyboardLock()
    }
}
