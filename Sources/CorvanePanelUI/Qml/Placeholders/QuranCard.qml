import QtQuick

// The expanded Quran reader. Stands in until the real view lands, with its name.
Item {
    id: view

    objectName: "quranCard"
    property color accent: "#30b0c7"
    property real topInset: 0

    Text {
        anchors.centerIn: parent
        text: "Quran"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
