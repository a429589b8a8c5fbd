import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The colour picker's section: picking a colour, and clearing the recent ones. Showing the
// section loads the kept colours when the model has not yet.
ColumnLayout {
    id: section

    required property ColorPickerFeature colorPicker
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Opens the desktop's colour picker anywhere on screen. The picked colour is copied as an sRGB HEX value and kept in a short recent list.")
        dark: section.dark
    }
    EditorButton {
        objectName: "pickColor"
        text: qsTr("Pick a colour")
        symbol: "eyedropper"
        dark: section.dark
        onClicked: section.colorPicker.pickColor()
    }
    EditorButton {
        objectName: "clearColors"
        text: qsTr("Clear recent colours")
        symbol: "trash"
        destructive: true
        enabled: section.colorPicker.state.pickedColors.length > 0
        dark: section.dark
        onClicked: section.colorPicker.clearPickedColors()
        Component.onCompleted: section.colorPicker.loadPickedColorsIfNeeded()
    }
}
