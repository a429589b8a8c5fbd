import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A labelled pop-up menu of the prayer settings: the label at the leading edge, the menu at the
// trailing one. A pick is handed back by its row through `picked`; the menu then shows the
// caller's selection again, so a pick the model ignores does not stick.
RowLayout {
    id: picker

    property string label
    /// The rows' titles, in order.
    property list<string> titles
    /// The selected row; -1 shows none.
    property int selectedIndex: -1
    property bool dark: Appearance.dashboardDark

    signal picked(int row)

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
        currentIndex: picker.selectedIndex
        Accessible.name: picker.label
        Layout.preferredWidth: 250
        onActivated: row => {
            picker.picked(row)
            currentIndex = Qt.binding(() => picker.selectedIndex)
        }
    }
}
