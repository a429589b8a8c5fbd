pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The presets row of the Studio's "Hardware fit" section: each button sets several sizes at
// once through the model's setters; "Reset" at the row's end puts back the four main sizes and
// leaves the shoulders alone. Nothing asks first.
RowLayout {
    id: row

    required property NotchAppearanceFeature appearance
    property bool dark: Appearance.dashboardDark

    spacing: 8

    NotchGeometryFigures {
        id: figures
        appearance: row.appearance
    }

    Text {
        text: qsTr("Presets")
        textFormat: Text.PlainText
        font.pixelSize: DashboardFonts.caption.pixelSize
        font.weight: Font.DemiBold
        color: DashboardSurfaceStyle.textColor(row.dark, 1)
    }
    Repeater {
        model: figures.presets

        DashboardButton {
            required property hardwareFitPresetButton modelData

            objectName: "preset_" + modelData.title
            text: modelData.title
            symbol: modelData.symbol
            dark: row.dark
            Accessible.name: modelData.accessibleName
            onClicked: figures.applyPreset(modelData.title)
        }
    }
    Item {
        Layout.fillWidth: true
    }
    DashboardButton {
        objectName: "preset_Reset"
        text: "Reset"
        symbol: "arrow.counterclockwise"
        dark: row.dark
        Accessible.name: qsTr("Reset hardware fit")
        onClicked: figures.applyPreset("Reset")
    }
}
