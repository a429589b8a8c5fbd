import QtQuick

// The now-playing header of the expanded panel. Stands in until the real view lands, with the name and the arguments the panel passes.
Item {
    id: view

    objectName: "mediaHeader"
    property var model
    property bool showsDashboardButton: true
    signal openDashboard()

    // The Dashboard button, where the view puts it.
    Rectangle {
        objectName: "dashboardButton"
        visible: view.showsDashboardButton
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 28; height: 28; radius: 14
        color: Qt.rgba(1, 1, 1, 0.12)
        TapHandler { onTapped: view.openDashboard() }
    }

    Text {
        anchors.centerIn: parent
        text: "Now Playing"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
