import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The camera mirror's section: what it does, whether the camera can be used, and the way to
// the desktop's camera privacy settings.
ColumnLayout {
    id: section

    required property CameraFeature camera
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property cameraSnapshot reading: camera.state.camera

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
        value: InformationEditorTexts.cameraStatus(section.reading)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "allowCamera"
        visible: InformationEditorTexts.cameraNeedsAccess(section.reading)
        text: qsTr("Allow camera access")
        symbol: "lock.open.fill"
        dark: section.dark
        onClicked: section.camera.requestCameraAccess()
    }
    EditorButton {
        objectName: "cameraPrivacy"
        text: qsTr("Camera privacy settings")
        symbol: "hand.raised.fill"
        dark: section.dark
        onClicked: section.camera.openPrivacySettings("Privacy_Camera")
    }
}
