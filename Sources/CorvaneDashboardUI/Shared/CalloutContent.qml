import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.DashboardUI

// The body of a card: the caller's views in a column, with the callout font as the default of
// every label that sets none of its own.
Control {
    id: callout

    default property alias content: column.data

    font: DashboardFonts.callout
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: callout.width
        spacing: 8
    }
}
