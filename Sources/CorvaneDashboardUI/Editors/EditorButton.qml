import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A button of the module editor's sections: a symbol before its title, or the symbol alone
// with the title kept as its accessible name; destructive buttons are drawn in red.
Button {
    id: button

    property string symbol
    property bool iconOnly: false
    property bool destructive: false
    property bool dark: Appearance.dashboardDark
    property string tip

    readonly property color ink: destructive ? Appearance.systemColor("red", dark)
                                             : DashboardSurfaceStyle.textColor(dark, 0)

    hoverEnabled: true
    padding: 6
    leftPadding: iconOnly ? 6 : 10
    rightPadding: iconOnly ? 6 : 10
    Accessible.name: text

    ToolTip.visible: tip.length > 0 && hovered
    ToolTip.text: tip
    ToolTip.delay: 600

    contentItem: RowLayout {
        spacing: 6
        opacity: button.enabled ? 1 : 0.4

        Symbol {
            visible: button.symbol.length > 0
            name: button.symbol
            size: button.iconOnly ? 15 : 13
            color: button.ink
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            visible: !button.iconOnly
            text: button.text
            textFormat: Text.PlainText
            font: DashboardFonts.callout
            color: button.ink
            Layout.alignment: Qt.AlignVCenter
        }
    }
    background: Rectangle {
        implicitHeight: 26
        radius: 6
        color: Qt.rgba(0.5, 0.5, 0.5, button.down ? 0.3 : (button.hovered ? 0.2 : (button.iconOnly ? 0 : 0.12)))
        border.width: button.iconOnly ? 0 : 1
        border.color: DashboardSurfaceStyle.separatorColor(button.dark)
    }
}
