import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Models

// One to-do list: its name, renamed at every edit (a blank name keeps the stored one), and
// "Delete", which takes its tasks with it and waits while it is the only list.
RowLayout {
    id: row

    required property todoList list
    property bool deletable: false
    property bool dark: Appearance.dashboardDark

    signal renamed(string name)
    signal deleteRequested()

    spacing: 8

    TextField {
        objectName: "listName"
        placeholderText: qsTr("List name")
        text: row.list.name
        Layout.fillWidth: true
        onTextEdited: row.renamed(text)
    }
    EditorButton {
        objectName: "deleteList"
        text: qsTr("Delete")
        symbol: "trash"
        iconOnly: true
        destructive: true
        tip: qsTr("Delete list and its tasks")
        enabled: row.deletable
        dark: row.dark
        onClicked: row.deleteRequested()
    }
}
