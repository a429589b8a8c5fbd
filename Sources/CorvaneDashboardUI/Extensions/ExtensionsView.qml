import QtQuick
import QtQuick.Layouts
import Corvane.DashboardUI

// The Extensions page: its header over the installed modules.
DashboardPage {
    id: extensions

    required property DashboardNavigation navigation

    eyebrow: "CUSTOMIZE"
    title: qsTr("Extensions")
    subtitle: qsTr("Choose which extensions earn space and arrange them in a predictable order.")

    DeckSection {
        title: qsTr("Installed")
        Layout.fillWidth: true

        StatusMessage {
            message: qsTr("Your extensions and the catalog show here.")
            symbol: "square.grid.2x2"
            Layout.fillWidth: true
        }
    }
}
