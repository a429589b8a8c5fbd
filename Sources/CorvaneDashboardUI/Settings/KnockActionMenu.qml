import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One knock gesture's row: its title, then the chosen action's symbol and the menu of actions.
// A pick is handed back through `picked`; the menu then shows the caller's choice again.
RowLayout {
    id: menuRow

    required property string title
    required property list<string> titles
    required property list<string> symbols
    /// The chosen option; -1 shows none.
    required property int selectedIndex
    property bool dark: Appearance.dashboardDark

    signal picked(int option)

    spacing: 8

    Text {
        text: menuRow.title
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(menuRow.dark, 0)
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
    }
    Symbol {
        objectName: "actionSymbol"
        visible: menuRow.selectedIndex >= 0
        name: menuRow.selectedIndex >= 0 ? menuRow.symbols[menuRow.selectedIndex] : ""
        size: 13
        color: DashboardSurfaceStyle.textColor(menuRow.dark, 1)
        Layout.alignment: Qt.AlignVCenter
    }
    ComboBox {
        id: menu

        objectName: "actionMenu"
        model: menuRow.titles
        currentIndex: menuRow.selectedIndex
        Accessible.name: qsTr("Action")
        Layout.preferredWidth: 220
        onActivated: option => {
            menuRow.picked(option)
            currentIndex = Qt.binding(() => menuRow.selectedIndex)
        }
    }
}
