pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The strip of four tiles near the top of the Studio's layout sub-page: the compact width, the
// expanded width, the height adjustment and the compact corner radius, as the model holds them
// now. It only reads.
RowLayout {
    id: summary

    required property NotchAppearanceFeature appearance
    property bool dark: Appearance.dashboardDark

    spacing: 10

    NotchGeometryFigures {
        id: figures
        appearance: summary.appearance
    }

    Repeater {
        model: figures.summary

        HardwareFitTile {
            required property notchGeometryTile modelData

            objectName: "tile_" + modelData.title
            title: modelData.title
            value: modelData.value
            detail: modelData.detail
            symbol: modelData.symbol
            dark: summary.dark
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
        }
    }
}
