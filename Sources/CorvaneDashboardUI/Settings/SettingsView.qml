import QtQuick
import QtQuick.Layouts
import Corvane.DashboardUI

// The Settings page: its header over the application's own settings.
DashboardPage {
    eyebrow: "CORVANE"
    title: qsTr("Settings")
    subtitle: qsTr("Interaction, startup and maintenance.")

    DeckSection {
        title: qsTr("System")
        Layout.fillWidth: true

        StatusMessage {
            message: qsTr("Startup, shortcuts and maintenance show here.")
            symbol: "gearshape"
            Layout.fillWidth: true
        }
    }
}
