pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The uptime section: the address field (a refused address keeps its text and warns until
// the text changes), one row per watched site with its last state and "Stop watching", and
// "Check now". The feature validates, stores and checks.
ColumnLayout {
    id: section

    required property UptimeFeature uptime
    readonly property UptimeFeatureState uptimeState: uptime.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property uptimeEditorContent content: {
        // qmllint disable type
        section.uptimeState.uptime
        // qmllint enable type
        return UptimeEditorTexts.uptime(section.uptimeState)
    }
    /// The feature refused the typed address; typing hides the warning.
    property bool invalid: false

    function addSite() {
        const typed = siteField.text
        section.uptime.addUptimeSite(typed)
        if (UptimeEditorTexts.uptimeAccepts(typed)) {
            siteField.text = ""
            section.invalid = false
        } else {
            section.invalid = true
        }
    }

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Checks each site every 5 minutes. You get a notch alert and a notification when one goes down or comes back, and the card counts down to each TLS certificate's expiry. No account needed.")
        dark: section.dark
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        TextField {
            id: siteField

            objectName: "siteField"
            placeholderText: qsTr("example.com or https://example.com/health")
            Accessible.name: qsTr("Site address")
            font: DashboardFonts.body
            Layout.fillWidth: true
            onTextEdited: section.invalid = false
            onAccepted: section.addSite()
        }
        EditorButton {
            objectName: "addButton"
            text: qsTr("Add")
            symbol: "plus"
            enabled: BusinessEditorTexts.hasText(siteField.text)
            dark: section.dark
            onClicked: section.addSite()
        }
    }
    UtilityEditorWarning {
        objectName: "invalidWarning"
        visible: section.invalid
        text: qsTr("Enter an https address, like example.com.")
        dark: section.dark
    }
    ListView {
        id: sites

        objectName: "siteList"
        // Plain rows, drawn only as far as they are seen when many sites are watched.
        model: section.content.sites
        interactive: false
        spacing: 6
        implicitHeight: contentHeight
        Layout.fillWidth: true

        delegate: RowLayout {
            id: siteRow

            required property uptimeEditorSite modelData

            objectName: "site_" + siteRow.modelData.address
            width: ListView.view.width
            spacing: 8

            Text {
                objectName: "siteLabel"
                text: siteRow.modelData.label
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.fillWidth: true
            }
            Text {
                objectName: "siteState"
                visible: siteRow.modelData.hasResult
                text: siteRow.modelData.text
                textFormat: Text.PlainText
                font: DashboardFonts.callout
                color: Appearance.systemColor(siteRow.modelData.up ? "green" : "red", section.dark)
            }
            EditorButton {
                objectName: "stopWatching"
                iconOnly: true
                text: qsTr("Stop watching")
                symbol: "trash"
                destructive: true
                dark: section.dark
                onClicked: section.uptime.removeUptimeSite(siteRow.modelData.address)
            }
        }
    }
    EditorButton {
        objectName: "checkNow"
        text: qsTr("Check now")
        symbol: "arrow.clockwise"
        enabled: section.content.checkEnabled
        dark: section.dark
        onClicked: section.uptime.refreshUptimeNow()
    }
}
