import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The foot of a market section: fetching again, the free source behind the card, and the
// last failure in orange.
ColumnLayout {
    id: footer

    property string source
    /// The section's failure sentence; empty when there is none.
    property string error
    property bool dark: Appearance.dashboardDark

    signal refresh()

    spacing: 8

    EditorButton {
        objectName: "refreshMarket"
        text: qsTr("Refresh now")
        symbol: "arrow.clockwise"
        dark: footer.dark
        onClicked: footer.refresh()
    }
    SettingsCaption {
        objectName: "marketSource"
        text: footer.source
        font: DashboardFonts.body
        dark: footer.dark
    }
    Text {
        objectName: "marketError"
        visible: footer.error.length > 0
        text: footer.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: Appearance.systemColor("orange", footer.dark)
        Layout.fillWidth: true
    }
}
