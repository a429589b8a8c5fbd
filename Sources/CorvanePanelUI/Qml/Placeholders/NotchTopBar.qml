import QtQuick

// The bar beside the camera housing. Stands in until the real view lands, with the name and the arguments the panel passes.
Item {
    id: view

    property var model
    property real notchWidth: 0
    signal openDashboard()

    Text {
        anchors.centerIn: parent
        text: ""
        visible: false
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
