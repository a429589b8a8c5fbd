pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A labelled menu of choices: the label at the leading edge, the menu at the trailing one. The
// choices are raw values shown by their titles; a pick is handed back through `picked`, and
// the selection stays the caller's.
RowLayout {
    id: picker

    property string label
    /// The raw values, in the menu's order.
    property list<string> values
    /// Each value's title, in the same order.
    property list<string> titles
    property string selection
    property bool dark: Appearance.dashboardDark

    signal picked(string value)

    spacing: 12

    Text {
        text: picker.label
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(picker.dark, 0)
        Layout.fillWidth: true
    }
    ComboBox {
        id: menu

        objectName: "pickerMenu"
        model: picker.titles
        currentIndex: picker.values.indexOf(picker.selection)
        implicitContentWidthPolicy: ComboBox.WidestText
        onActivated: index => {
            picker.picked(picker.values[index])
            currentIndex = Qt.binding(() => picker.values.indexOf(picker.selection))
        }
    }
}
