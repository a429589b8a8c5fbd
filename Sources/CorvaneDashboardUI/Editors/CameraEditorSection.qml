import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The camera mirror's section: what it does, whether the camera can be used, and the way to
// the desktop's camera privacy settings.
ColumnLayout {
    id: section

    required property CameraEditorState cameraEditor
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    // The reading is a C++ value the linter has no type for; the helpers read it.
    // qmllint disable type
    readonly property var camera: cameraEditor.camera
    // qmllint enable type

    spacing: 10

    SettingsCaption {
        objectName: "cameraNote"
        text: qsTr("A live self-view mirror. Camera availability only; Corvane never records or stores video.")
        font: DashboardFonts.body
        dark: section.dark
    }
    EditorValueRow {
        objectName: "cameraStatus"
        label: qsTr("Status")
        value: InformationEditorTexts.cameraStatus(section.camera)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "allowCamera"
        visible: InformationEditorTexts.cameraNeedsAccess(section.camera)
        text: qsTr("Allow camera access")
        symbol: "lock.open.fill"
        dark: section.dark
        onClicked: section.cameraEditor.requestCameraAccess()
    }
    EditorButton {
        objectName: "cameraPrivacy"
        text: qsTr("Camera privacy settings")
        symbol: "hand.raised.fill"
        dark: section.dark
        onClicked: section.cameraEditor.openPrivacySettings("Privacy_Camera")
    }
}
