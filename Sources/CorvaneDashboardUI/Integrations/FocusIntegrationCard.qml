import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The Focus card on the Integrations page. Linux desktops share no do-not-disturb interface,
// so it says plainly that Focus changes are not followed here; it never changes.
IntegrationCard {
    id: card

    title: "Focus status"
    symbol: "moon.fill"
    tint: Appearance.systemColor("indigo", dark)
    status: "Not available on this system"
    connected: false

    SettingsCaption {
        text: qsTr("Linux desktops share no do-not-disturb interface, so Corvane can't show a banner when Focus changes.")
        font: DashboardFonts.callout
        dark: card.dark
        Layout.fillWidth: true
    }
}
