import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.DashboardUI

// A small borderless row button of the layout editor: a bold symbol whose label is its tooltip
// and accessible name; greyed and blocked while disabled.
AbstractButton {
    id: button

    property string symbol
    property string label

    implicitWidth: 18
    implicitHeight: 12
    hoverEnabled: true
    opacity: enabled ? 1 : 0.3
    Accessible.name: label
    ToolTip.visible: hovered
    ToolTip.text: label
    ToolTip.delay: 600

    contentItem: Symbol {
        name: button.symbol
        size: 9
        color: "white"
    }
}
