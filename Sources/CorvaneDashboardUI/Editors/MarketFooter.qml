import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// The foot of a market section: fetching again, the free source behind the card, and the
// last failure in orange. A column rather than a layout: the source wraps to the width it is
// given, and the failure moves down with each line it takes.
Column {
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
        width: footer.width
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
        width: footer.width
    }
}
