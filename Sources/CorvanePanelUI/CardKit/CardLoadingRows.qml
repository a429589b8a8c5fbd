import QtQuick

// Static placeholder bars with a caption while a card's first load runs.
Item {
    id: loading

    property int rows: 2
    property string label

    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Column {
        id: column
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5

        Repeater {
            model: Math.max(0, loading.rows)
            Rectangle {
                objectName: "loadingBar"
                width: parent ? parent.width : 0
                height: 18
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.05)
                Accessible.ignored: true
            }
        }
        Text {
            objectName: "loadingLabel"
            text: loading.label
            textFormat: Text.PlainText
            font.pixelSize: 8
            color: Qt.rgba(1, 1, 1, 0.55)
            Accessible.ignored: true
        }
    }
}
