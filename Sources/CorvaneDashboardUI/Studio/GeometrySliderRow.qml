import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One row of the Studio's geometry grid: the title, aligned to its column's trailing edge, a
// slider over the setter's range in whole points, and the read-out. The slider shows the
// model's value; each step is handed on by `moved` and the slider goes back to the model's
// value, so the setter's limits always show.
RowLayout {
    id: row

    property string title
    property string accessibleName
    property string accessibleValue
    property real value
    property real from
    property real to
    property string readout
    property bool dark: Appearance.dashboardDark

    signal moved(real value)

    spacing: 14

    Text {
        objectName: "rowTitle"
        text: row.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        font: DashboardFonts.callout
        color: DashboardSurfaceStyle.textColor(row.dark, 1)
        Layout.preferredWidth: 96
    }
    Slider {
        objectName: "slider"
        from: row.from
        to: row.to
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: row.value
        Accessible.name: row.accessibleName
        Accessible.description: row.accessibleValue
        Layout.preferredWidth: 220
        onMoved: {
            const chosen = value
            value = Qt.binding(() => row.value)
            row.moved(chosen)
        }
    }
    Text {
        objectName: "readout"
        text: row.readout
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        font.family: "monospace"
        font.pixelSize: DashboardFonts.callout.pixelSize
        color: DashboardSurfaceStyle.textColor(row.dark, 0)
        Layout.preferredWidth: 54
    }
}
