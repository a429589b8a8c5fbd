pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.PanelUI
import Corvane.Models

// One language menu of the translate band: its caption over the chosen language's name; a
// click lists the languages (with "Auto detect" first where offered), the chosen one checked.
Rectangle {
    id: box

    property string caption
    property string selection
    /// The chosen language's name, from the band's view model.
    property string selectionName
    property bool allowsAuto: false
    // The model's languages, as the state holds them.
    property list<translationLanguage> languages
    signal chosen(string code)

    implicitHeight: column.implicitHeight + 10
    radius: 7
    color: Qt.rgba(1, 1, 1, 0.05)

    function choose(code: string) {
        // The language already chosen changes nothing.
        if (code !== selection)
            chosen(code)
    }

    Column {
        id: column
        x: 8
        y: 5
        width: parent.width - 16
        spacing: 1
        Text {
            text: box.caption
            textFormat: Text.PlainText
            font.pixelSize: 7
            font.bold: true
            font.family: "monospace"
            color: Qt.rgba(1, 1, 1, 0.35)
        }
        Text {
            id: face
            objectName: box.objectName + "Face"
            width: parent.width
            text: box.selectionName
            textFormat: Text.PlainText
            font.pixelSize: 9
            font.weight: Font.DemiBold
            minimumPixelSize: 7
            fontSizeMode: Text.HorizontalFit
            elide: Text.ElideRight
            color: "white"
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: menu.popup(face, 0, face.height)
    }
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: caption + qsTr(" language: ") + selectionName

    Menu {
        id: menu
        objectName: box.objectName + "Menu"
        MenuItem {
            objectName: "auto"
            visible: box.allowsAuto
            height: visible ? implicitHeight : 0
            text: qsTr("Auto detect")
            checkable: true
            checked: box.selection === "auto"
            onTriggered: box.choose("auto")
        }
        Repeater {
            model: box.languages
            delegate: MenuItem {
                required property translationLanguage modelData
                objectName: modelData.code
                text: modelData.name
                checkable: true
                checked: box.selection === modelData.code
                onTriggered: box.choose(modelData.code)
            }
        }
    }
}
