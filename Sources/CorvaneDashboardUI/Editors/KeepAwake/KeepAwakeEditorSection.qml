import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The keep-awake section: while the display is kept awake, the way to stop; otherwise the
// three ways to start, for an hour, two, or until turned off.
ColumnLayout {
    id: section

    required property KeepAwakeFeature keepAwake
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property bool awake: keepAwake.state.hasKeepAwakeUntil

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Asks the desktop not to blank or lock the screen, like caffeinate. It ends on its own when the time is up, when you stop it, or when Corvane quits.")
        dark: section.dark
    }
    EditorButton {
        objectName: "stopKeepAwake"
        visible: section.awake
        text: qsTr("Stop keeping awake")
        symbol: "stop.fill"
        dark: section.dark
        onClicked: section.keepAwake.stopKeepAwake()
    }
    RowLayout {
        visible: !section.awake
        spacing: 8

        EditorButton {
            objectName: "oneHour"
            text: qsTr("1 hour")
            dark: section.dark
            onClicked: section.keepAwake.startKeepAwake(3600)
        }
        EditorButton {
            objectName: "twoHours"
            text: qsTr("2 hours")
            dark: section.dark
            onClicked: section.keepAwake.startKeepAwake(7200)
        }
        EditorButton {
            objectName: "untilOff"
            text: qsTr("Until off")
            dark: section.dark
            onClicked: section.keepAwake.startKeepAwake()
        }
    }
}
