import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The translation band's section: the languages and the last result; the band itself is
// where translating happens.
ColumnLayout {
    id: section

    required property TranslateFeature translate
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Free public translation via the MyMemory API — no key, no hosting. Anonymous quota is roughly 5,000 chars/day and 500 chars per request.")
        dark: section.dark
    }
    EditorValueRow {
        objectName: "source"
        label: qsTr("Source")
        value: ToolBandEditorTexts.sourceLanguage(section.translate.state.translateSource)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "target"
        label: qsTr("Target")
        value: section.translate.state.translateTarget
        dark: section.dark
        Layout.fillWidth: true
    }
    RowLayout {
        objectName: "lastResult"
        visible: section.translate.state.translateResult.length > 0
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("Last result")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.alignment: Qt.AlignTop
        }
        Text {
            objectName: "lastResultText"
            text: section.translate.state.translateResult
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
            Layout.fillWidth: true
        }
    }
}
