import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A Dashboard button: an optional symbol before its title (or the symbol alone), bordered, or
// filled with the accent when prominent, with its tooltip on hover.
Button {
    id: button

    property string symbol
    property bool prominent: false
    property bool iconOnly: false
    property color accent: Appearance.deckAccent(dark)
    property bool dark: Appearance.dashboardDark
    property string tip

    hoverEnabled: true
    padding: iconOnly ? 8 : 7
    leftPadding: iconOnly ? 8 : 12
    rightPadding: iconOnly ? 8 : 12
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
            size: button.iconOnly ? 18 : 13
            color: button.prominent ? "white" : DashboardSurfaceStyle.textColor(button.dark, 0)
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            visible: !button.iconOnly
            text: button.text
            textFormat: Text.PlainText
            font: DashboardFonts.callout
            color: button.prominent ? "white" : DashboardSurfaceStyle.textColor(button.dark, 0)
            Layout.alignment: Qt.AlignVCenter
        }
    }
    background: Rectangle {
        implicitHeight: 28
        radius: 7
        color: button.prominent ? Qt.darker(button.accent, button.down ? 1.25 : 1.0)
                                : Qt.rgba(0.5, 0.5, 0.5, button.down ? 0.3 : (button.hovered ? 0.2 : 0.12))
        border.width: button.prominent ? 0 : 1
        border.color: DashboardSurfaceStyle.separatorColor(button.dark)
        opacity: button.enabled ? 1 : 0.5
    }
}
