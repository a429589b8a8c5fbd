import QtQuick
import QtQuick.Layouts
import Corvane.DashboardUI

// The Integrations page: its header over the cards of the outside services.
DashboardPage {
    eyebrow: "CUSTOMIZE"
    title: qsTr("Integrations")
    subtitle: qsTr("Connect the sources, accounts and services your extensions read.")

    DeckSection {
        title: qsTr("Sources")
        Layout.fillWidth: true

        StatusMessage {
            message: qsTr("Media, calendars and accounts show here.")
            symbol: "link"
            Layout.fillWidth: true
        }
    }
}
