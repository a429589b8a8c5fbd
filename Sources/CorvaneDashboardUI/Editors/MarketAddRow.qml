import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The add row of a market section: the draft's field and "Add". Return adds whatever is
// typed (the model refuses what it cannot take); the button waits for more than blanks.
RowLayout {
    id: row

    property string prompt
    property string draft
    property bool dark: Appearance.dashboardDark

    /// The draft changed by typing.
    signal edited(string text)
    /// Return or "Add": the section adds the draft and empties it.
    signal submitted()

    spacing: 8

    TextField {
        objectName: "addField"
        placeholderText: row.prompt
        text: row.draft
        Layout.fillWidth: true
        onTextEdited: row.edited(text)
        Keys.onReturnPressed: event => { row.submitted(); event.accepted = true }
        Keys.onEnterPressed: event => { row.submitted(); event.accepted = true }
    }
    EditorButton {
        objectName: "addButton"
        text: qsTr("Add")
        symbol: "plus"
        enabled: !ModuleEditorTexts.isBlank(row.draft)
        dark: row.dark
        onClicked: row.submitted()
    }
}
