import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A one-line status with its symbol (loading, empty, failed), shown as given; a long message
// wraps.
RowLayout {
    id: status

    property string message
    property string symbol
    property bool dark: Appearance.dashboardDark

    spacing: 6

    Symbol {
        objectName: "statusSymbol"
        name: status.symbol
        size: DashboardFonts.callout.pixelSize
        color: DashboardSurfaceStyle.textColor(status.dark, 1)
        Layout.alignment: Qt.AlignTop
    }
    Text {
        objectName: "statusText"
        text: status.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.callout
        color: DashboardSurfaceStyle.textColor(status.dark, 1)
        Layout.fillWidth: true
    }
}
