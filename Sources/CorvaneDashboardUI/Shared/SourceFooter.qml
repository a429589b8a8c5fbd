import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// The attribution under outside data: its source and, when known, how long ago it was
// refreshed, as the faintest line of its card. The phrase is worked out when the footer is
// made; it has no timer of its own.
Row {
    id: footer

    property string source
    // An invalid date: never refreshed, no "Updated" phrase.
    property date updatedAt
    property bool dark: Appearance.dashboardDark
    readonly property string updatedText: RelativeTimeText.updatedText(updatedAt)

    spacing: 6

    Text {
        objectName: "sourceText"
        text: qsTr("Source: %1").arg(footer.source)
        textFormat: Text.PlainText
        font: DashboardFonts.caption2
        color: DashboardSurfaceStyle.textColor(footer.dark, 2)
    }
    Text {
        objectName: "separator"
        visible: footer.updatedText.length > 0
        text: qsTr("·")
        font: DashboardFonts.caption2
        color: DashboardSurfaceStyle.textColor(footer.dark, 2)
    }
    Text {
        objectName: "updatedText"
        visible: footer.updatedText.length > 0
        text: footer.updatedText
        textFormat: Text.PlainText
        font: DashboardFonts.caption2
        color: DashboardSurfaceStyle.textColor(footer.dark, 2)
    }
}
