import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A Studio slider: its label on the leading side, then the slider of a fixed width, its
// read-out (worked out by the caller from the model's value) and an optional unit. The slider
// shows `value`, the model's; each move is reported by `moved` and the slider goes back to
// the model's value, so the setter's limits always show.
RowLayout {
    id: row

    property string label
    property real value
    property real from
    property real to
    property real stepSize
    property real sliderWidth: 220
    property string readout
    property real readoutWidth: 36
    property int readoutAlignment: Text.AlignHCenter
    property string unit
    property bool dark: Appearance.dashboardDark

    signal moved(real value)

    spacing: 10
    opacity: enabled ? 1 : 0.45

    SettingsRowLabel {
        objectName: "sliderLabel"
        text: row.label
        dark: row.dark
        Layout.fillWidth: true
    }
    Slider {
        id: slider

        objectName: "slider"
        from: row.from
        to: row.to
        stepSize: row.stepSize
        snapMode: Slider.SnapAlways
        value: row.value
        Accessible.name: row.label
        Layout.preferredWidth: row.sliderWidth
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
        horizontalAlignment: row.readoutAlignment
        font.family: "monospace"
        font.pixelSize: DashboardFonts.body.pixelSize
        color: DashboardSurfaceStyle.textColor(row.dark, 0)
        Layout.preferredWidth: row.readoutWidth
    }
    Text {
        objectName: "unit"
        visible: row.unit.length > 0
        text: row.unit
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(row.dark, 1)
    }
}
