import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The image converter band's section: the output format and quality, the last file written,
// and choosing an image.
ColumnLayout {
    id: section

    required property ImageConverterFeature imageConverter
    readonly property ImageConverterState converterState: imageConverter.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property string savedName: ToolBandEditorTexts.savedName(converterState.imageConverterSavedURL)

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Convert images between PNG, JPEG, HEIC, TIFF, and BMP on this computer — nothing leaves your computer.")
        dark: section.dark
    }
    EditorValueRow {
        objectName: "format"
        label: qsTr("Format")
        value: ToolBandEditorTexts.formatName(section.converterState.imageConverterFormat)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "quality"
        visible: ToolBandEditorTexts.formatIsLossy(section.converterState.imageConverterFormat)
        label: qsTr("Quality")
        value: ToolBandEditorTexts.quality(section.converterState.imageConverterQuality)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "lastSaved"
        visible: section.savedName.length > 0
        label: qsTr("Last saved")
        value: section.savedName
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "chooseImage"
        text: qsTr("Choose image…")
        symbol: "photo"
        dark: section.dark
        onClicked: section.imageConverter.runImageConverterFromFile()
    }
}
