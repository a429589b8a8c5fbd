pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// What Corvane's lock-screen views show: the sections a click on the locked notch reveals and
// the cards in the centre, each switch one flag of the lock-screen feature's choices. It keeps
// nothing of its own; "Lyrics in now playing" is disabled while the now-playing card is off.
ColumnLayout {
    id: block

    required property LockScreenFeature lockScreen
    property bool dark: Appearance.dashboardDark

    spacing: 8

    LockScreenSettingsRows {
        id: rows
        lockScreen: block.lockScreen
    }

    Repeater {
        model: rows.rows

        ColumnLayout {
            id: entry

            required property lockScreenSettingsRow modelData
            required property int index

            objectName: "lockScreenRow_" + index
            spacing: 0
            Layout.fillWidth: true

            SettingsGroupLabel {
                visible: entry.modelData.kind === LockScreenSettingsKind.Group
                title: entry.modelData.label
                dark: block.dark
            }
            StudioToggleRow {
                objectName: "lockScreenSwitch_" + entry.modelData.flag
                visible: entry.modelData.kind === LockScreenSettingsKind.Switch
                enabled: entry.modelData.enabled
                label: entry.modelData.label
                checked: entry.modelData.on
                dark: block.dark
                onToggled: on => rows.set(entry.modelData.flag, on)
                Layout.fillWidth: true
            }
            SettingsCaption {
                objectName: "lockScreenNote"
                visible: entry.modelData.kind === LockScreenSettingsKind.Note
                         || entry.modelData.kind === LockScreenSettingsKind.Platform
                text: entry.modelData.label
                dark: block.dark
            }
        }
    }
}
