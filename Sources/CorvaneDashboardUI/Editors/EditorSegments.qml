pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A segmented picker: its label, then one segment per option; the selected one is filled with
// the accent. A pick is handed back through `picked`; the selection lives with the caller.
RowLayout {
    id: segments

    property string label
    property list<string> options
    /// The selected segment's place; -1 selects none.
    property int selectedIndex: -1
    property bool dark: Appearance.dashboardDark

    signal picked(int index)

    spacing: 12

    Text {
        text: segments.label
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(segments.dark, 0)
        Layout.fillWidth: true
    }
    Row {
        spacing: 2

        Repeater {
            model: segments.options

            DashboardButton {
                required property int index
                required property string modelData

                objectName: "segment" + index
                text: modelData
                // Marked by the selection alone: a click picks and leaves the marking to it.
                checked: index === segments.selectedIndex
                prominent: checked
                dark: segments.dark
                Accessible.checkable: true
                Accessible.checked: checked
                onClicked: segments.picked(index)
            }
        }
    }
}
