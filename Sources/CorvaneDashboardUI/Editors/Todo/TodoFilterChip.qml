import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One counter chip of the to-do section: its count above its title, both in its tint while
// its filter is the chosen one and in the secondary colour otherwise.
AbstractButton {
    id: chip

    property string title
    property int count
    property color tint
    property bool selected: false
    property bool dark: Appearance.dashboardDark
    readonly property color ink: selected ? tint : DashboardSurfaceStyle.textColor(dark, 1)

    hoverEnabled: true
    Accessible.name: TodoEditorTexts.chipAccessibleName(title, count)

    contentItem: ColumnLayout {
        spacing: 1

        Text {
            objectName: "chipCount"
            text: chip.count
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.bold: true
            color: chip.ink
            Layout.minimumWidth: 36
        }
        Text {
            objectName: "chipTitle"
            text: chip.title
            textFormat: Text.PlainText
            font.family: DashboardFonts.caption2.family
            font.pixelSize: DashboardFonts.caption2.pixelSize
            font.weight: Font.Medium
            color: chip.ink
        }
    }
}
