import QtQuick
import QtQuick.Layouts
import Corvane.DashboardUI

// The Overview page: its header, which follows whether something plays.
DashboardPage {
    id: overview

    required property DashboardNavigation navigation

    eyebrow: "CONTROL CENTER"
    title: qsTr("Overview")
    subtitle: navigation.mediaAvailable ? qsTr("Playback, up next, and daily essentials around your notch.")
                                        : qsTr("Your notch is ready. Start playback or check what's next.")

    DeckSection {
        title: qsTr("Today")
        Layout.fillWidth: true

        StatusMessage {
            message: qsTr("Playback, calendar and prayer times show here.")
            symbol: "info.circle"
            Layout.fillWidth: true
        }
    }
}
