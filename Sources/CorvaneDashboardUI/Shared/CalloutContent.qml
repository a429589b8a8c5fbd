import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The body of a card: the caller's views in a column, with the callout font and the primary
// text colour as the defaults of every label that sets none of its own.
Control {
    id: callout

    default property alias content: column.data
    property bool dark: Appearance.dashboardDark

    font: DashboardFonts.callout
    palette.windowText: DashboardSurfaceStyle.textColor(dark, 0)
    palette.text: DashboardSurfaceStyle.textColor(dark, 0)
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: callout.width
        spacing: 8
    }
}
