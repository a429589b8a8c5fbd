import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A settings switch: its label on the leading side, the switch on the trailing one. The switch
// shows `checked`, the setting as the model has it; a flip is reported by `toggled` and the
// switch goes back to showing the model, so a change the model refuses does not stick.
RowLayout {
    id: row

    property string label
    property bool checked
    property bool dark: Appearance.dashboardDark

    signal toggled(bool on)

    spacing: 10

    Text {
        objectName: "toggleLabel"
        text: row.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(row.dark, 0)
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
    }
    Switch {
        id: control

        objectName: "toggleSwitch"
        checked: row.checked
        Accessible.name: row.label
        Layout.alignment: Qt.AlignVCenter
        onToggled: {
            const on = checked
            checked = Qt.binding(() => row.checked)
            row.toggled(on)
        }
    }
}
