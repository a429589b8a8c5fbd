import QtQuick

// The settings page of the Settings window.
Rectangle {
    color: "#17171a"

    Text {
        x: 24
        y: 20
        text: "Settings"
        color: "white"
        font.pixelSize: 22
        font.bold: true
    }
}
