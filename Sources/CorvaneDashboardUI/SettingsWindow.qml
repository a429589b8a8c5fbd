import QtQuick
import Corvane.Features
import Corvane.DashboardUI

// The Settings window: the settings page in a 620 × 500 frame.
Window {
    id: window

    // The model's feature states; a window made without them shows free-standing ones.
    property FeatureRegistry features

    width: 620
    height: 500
    minimumWidth: 620
    minimumHeight: 500
    maximumWidth: 620
    maximumHeight: 500
    title: "Settings"
    color: "#17171a"

    FeatureRegistry {
        id: ownFeatures
    }

    SettingsView {
        anchors.fill: parent
        features: window.features ?? ownFeatures
    }
}
