import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One row of a module's actions popover: the symbol before the title across the row's width,
// on a faint rounded plate while it can be chosen; red when it destroys, secondary and bare
// while disabled.
AbstractButton {
    id: action

    property string symbol
    property bool destructive: false
    property bool dark: Appearance.dashboardDark

    readonly property color foreground: !enabled ? DashboardSurfaceStyle.textColor(dark, 1)
                                      : destructive ? Appearance.systemColor("red", dark)
                                      : DashboardSurfaceStyle.textColor(dark, 0)

    implicitHeight: 30
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    leftPadding: 8
    rightPadding: 8
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: RowLayout {
        spacing: 8

        Symbol {
            name: action.symbol
            size: 13
            color: action.foreground
            Layout.preferredWidth: 16
        }
        Text {
            objectName: "actionTitle"
            text: action.text
            textFormat: Text.PlainText
            font: DashboardFonts.callout
            color: action.foreground
            Layout.fillWidth: true
        }
    }
    background: Rectangle {
        objectName: "actionPlate"
        radius: 7
        color: action.enabled ? Qt.rgba(action.foreground.r, action.foreground.g, action.foreground.b,
                                        action.down ? 0.14 : (action.hovered ? 0.1 : 0.06))
                              : "transparent"
    }
}
