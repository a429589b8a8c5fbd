import QtQuick
import QtQuick.Layouts

// The Dashboard's root view: the list of pages beside the page shown.
Rectangle {
    id: view

    /// The page shown, by its title.
    property string section: "Overview"
    readonly property var sections: ["Overview", "Studio", "Extensions", "Integrations", "Settings"]

    color: "#17171a"

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 220
            color: "#1f1f23"

            Column {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 6

                Text {
                    text: "Corvane"
                    color: "white"
                    font.pixelSize: 20
                    font.bold: true
                    bottomPadding: 12
                }

                Repeater {
                    model: view.sections.map(name => ({ name: name, selected: name === view.section }))

                    Rectangle {
                        id: row

                        required property var modelData
                        width: parent.width
                        height: 32
                        radius: 8
                        color: modelData.selected ? "#2f6fed" : "transparent"

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 12
                            text: row.modelData.name
                            color: "white"
                            font.pixelSize: 14
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                x: 32
                y: 28
                text: view.section
                color: "white"
                font.pixelSize: 28
                font.bold: true
            }
        }
    }
}
