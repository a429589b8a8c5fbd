import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The text recognition band's section: the last scan's status, and scanning the clipboard or
// an image file.
ColumnLayout {
    id: section

    required property OCRFeature ocr
    readonly property OCRState ocrState: ocr.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Text recognition runs on this computer with Tesseract. Read from the clipboard or an image file — nothing leaves your computer.")
        dark: section.dark
    }
    EditorValueRow {
        objectName: "lastScan"
        visible: section.ocrState.ocrText.length > 0
        label: qsTr("Last scan")
        value: section.ocrState.ocrStatus
        dark: section.dark
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 8

        EditorButton {
            objectName: "scanClipboard"
            text: qsTr("Scan clipboard")
            symbol: "doc.on.clipboard"
            dark: section.dark
            onClicked: section.ocr.runOCRFromClipboard()
        }
        EditorButton {
            objectName: "chooseImage"
            text: qsTr("Choose image…")
            symbol: "photo"
            dark: section.dark
            onClicked: section.ocr.runOCRFromFile()
        }
    }
}
