import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// One installed module: its place in the order, symbol, title and group badge, the description
// in full, whether it shows in the notch, the switch that shows or hides it and its actions.
// Tinted with the deck accent while it shows.
Item {
    id: row

    required property installedModuleRow entry
    required property ModuleCatalogueFeature catalogue
    property bool dark: Appearance.dashboardDark
    readonly property color accent: Appearance.deckAccent(dark)
    readonly property alias actions: actions
    readonly property alias surface: surface

    signal edit()

    implicitWidth: 230
    implicitHeight: column.implicitHeight + 26

    DashboardSurface {
        id: surface
        anchors.fill: parent
        radius: 16
        tint: row.entry.visible ? row.accent : "transparent"
        interactive: true
        dark: row.dark
    }

    ColumnLayout {
        id: column

        x: 13
        y: 13
        width: row.width - 26
        spacing: 8

        // The header line; where the name leaves no room for the whole group badge, the badge
        // goes under the name rather than being cut.
        GridLayout {
            id: header

            readonly property bool badgeBeside: position.Layout.preferredWidth + symbolTile.implicitWidth
                                                + title.implicitWidth + 4 + badge.implicitWidth
                                                + 4 * columnSpacing <= column.width

            objectName: "header"
            columns: badgeBeside ? 5 : 3
            columnSpacing: 8
            rowSpacing: 4
            Layout.fillWidth: true

            Text {
                id: position
                objectName: "position"
                text: row.entry.positionText
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.caption.pixelSize
                color: DashboardSurfaceStyle.textColor(row.dark, 1)
                Layout.preferredWidth: 18
            }
            Rectangle {
                id: symbolTile
                implicitWidth: 28
                implicitHeight: 28
                radius: 8
                color: Qt.rgba(row.accent.r, row.accent.g, row.accent.b, 0.1)
                Accessible.ignored: true

                Symbol {
                    anchors.centerIn: parent
                    name: row.entry.symbol
                    size: 14
                    color: row.accent
                }
            }
            Text {
                id: title
                objectName: "title"
                text: row.entry.title
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.body.pixelSize
                font.bold: true
                color: DashboardSurfaceStyle.textColor(row.dark, 0)
                // The name keeps its whole width.
                Layout.minimumWidth: implicitWidth
            }
            Item {
                visible: header.badgeBeside
                Layout.fillWidth: true
                Layout.minimumWidth: 4
            }
            Rectangle {
                id: badge
                objectName: "groupBadge"
                implicitWidth: groupText.implicitWidth + 10
                implicitHeight: groupText.implicitHeight + 4
                radius: height / 2
                color: DashboardSurfaceStyle.separatorColor(row.dark)
                // Under the name, in its column, when it is not beside it.
                Layout.row: header.badgeBeside ? 0 : 1
                Layout.column: header.badgeBeside ? 4 : 2

                Text {
                    id: groupText
                    objectName: "group"
                    anchors.centerIn: parent
                    text: row.entry.group
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    font.bold: true
                    font.family: "monospace"
                    color: DashboardSurfaceStyle.textColor(row.dark, 1)
                }
            }
        }
        Text {
            objectName: "description"
            text: row.entry.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(row.dark, 1)
            Layout.fillWidth: true
        }
        Text {
            objectName: "status"
            text: row.entry.status
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            font.pixelSize: DashboardFonts.caption2.pixelSize
            font.weight: Font.Medium
            color: row.entry.visible ? row.accent : DashboardSurfaceStyle.textColor(row.dark, 1)
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Switch {
                id: visibility

                objectName: "visibleSwitch"
                checked: row.entry.visible
                Accessible.name: row.entry.switchLabel
                onToggled: {
                    const on = checked
                    // The model's answer decides; until it comes the switch shows the model.
                    checked = Qt.binding(() => row.entry.visible)
                    row.catalogue.setModule(row.entry.module, on)
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 4
            }
            ModuleActionsPopover {
                id: actions

                catalogue: row.catalogue
                module: row.entry.module
                tip: row.entry.actionsTip
                upDisabled: row.entry.upDisabled
                downDisabled: row.entry.downDisabled
                removeDisabled: row.entry.removeDisabled
                dark: row.dark
                onEdit: row.edit()
            }
        }
    }
}
