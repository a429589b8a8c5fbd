pragma ComponentBehavior: Bound

import QtQml
import QtQuick
import QtQuick.Controls
import Corvane.DesktopWidgets

// The sizes a widget comes in, the one it shows ticked; a pick asks the program to show and
// keep the widget at that size. Small enough to open inside the smallest widget's window.
Menu {
    id: menu

    property DesktopWidgetState widget

    width: 120
    padding: 4
    margins: 4
    background: Rectangle {
        radius: 10
        color: "#2c2c2e"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }

    // The linter has no description of Instantiator here; the items are typed below.
    // qmllint disable
    Instantiator {
        model: menu.widget ? menu.widget.families : []
        delegate: MenuItem {
            id: item

            required property int modelData
            // Read from the menu only once it is made: the first items come while it is.
            readonly property bool current: menu !== null && menu.widget !== null && menu.widget.family === modelData

            objectName: "size" + modelData
            text: modelData === DesktopWidgetState.Large ? qsTr("Large")
                : modelData === DesktopWidgetState.Medium ? qsTr("Medium") : qsTr("Small")
            height: 28
            padding: 6
            onTriggered: menu.widget.choose(modelData)
            contentItem: Row {
                spacing: 6
                Text {
                    text: "✓"
                    opacity: item.current ? 1 : 0
                    color: "white"
                    font.pixelSize: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: item.text
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 12
                    font.bold: item.current
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            background: Rectangle {
                radius: 6
                color: item.highlighted ? Qt.rgba(1, 1, 1, 0.14) : "transparent"
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object as MenuItem)
        onObjectRemoved: (index, object) => menu.removeItem(object as MenuItem)
    }
    // qmllint enable
}
