import QtQuick
import Corvane.DashboardUI

// The Settings window: the settings page in a 620 × 500 frame.
Window {
    width: 620
    height: 500
    minimumWidth: 620
    minimumHeight: 500
    maximumWidth: 620
    maximumHeight: 500
    title: "Settings"
    color: "#17171a"

    SettingsView {
        anchors.fill: parent
    }
}
