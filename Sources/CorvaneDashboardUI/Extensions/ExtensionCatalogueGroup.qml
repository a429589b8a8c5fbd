pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Models

// One group of the catalogue: its title with the group's symbol over a grid of the modules it
// still offers, columns of at least 210 points.
ColumnLayout {
    id: group

    required property catalogueModuleGroup entry
    required property ExtensionsFigures figures
    property bool dark: Appearance.dashboardDark

    /// `module` is a Module.ID.
    signal install(int module)

    spacing: 8

    RowLayout {
        spacing: 6
        Layout.topMargin: 6

        Symbol {
            name: group.entry.symbol
            size: DashboardFonts.headline.pixelSize
            color: DashboardSurfaceStyle.textColor(group.dark, 0)
        }
        Text {
            objectName: "groupTitle"
            text: group.entry.title
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(group.dark, 0)
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Grid {
        id: grid

        readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

        columns: group.figures.columns(width, 210)
        columnSpacing: 12
        rowSpacing: 12
        // The page decides the width; the cells follow it, not the other way round.
        Layout.preferredWidth: 1
        Layout.fillWidth: true

        Repeater {
            model: group.entry.cards

            ExtensionCatalogCard {
                required property catalogueModuleCard modelData
                objectName: "card-" + ModuleNames.raw(modelData.module)
                width: grid.cellWidth
                entry: modelData
                dark: group.dark
                onInstall: group.install(modelData.module)
            }
        }
    }
}
