import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// The compact form of the settings choice control, for a setting inside a row: a bordered
// button with the setting's name and symbol over the current choice. It opens a popover of
// the choices as tiles (SettingsChoiceButtons' grid form, 320 points wide); picking another
// choice hands it back through `picked` and closes the popover, picking the current one
// changes nothing and leaves it open.
Button {
    id: popover

    property string title
    // The chosen option's value.
    property string selection
    property list<settingsChoice> options
    property string symbol: "slider.horizontal.3"
    readonly property bool isPresented: choices.visible

    signal picked(string value)

    // The label of the first option equal to the selection; empty when none is.
    // Reads the count too, which tells of every change of the options.
    readonly property string selectedLabel: {
        shownOptions.count
        return shownOptions.label(shownOptions.indexOf(popover.selection))
    }

    SettingsChoiceModel {
        id: shownOptions
        options: popover.options
    }

    contentItem: Column {
        spacing: 2
        width: Math.min(180, implicitWidth)

        Row {
            spacing: 4
            width: Math.min(180, implicitWidth)

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: popover.symbol
                size: 11
                color: popover.palette.buttonText
            }

            Label {
                text: qsTr(popover.title)
                font.pixelSize: 10
                elide: Text.ElideRight
                maximumLineCount: 1
                width: Math.min(implicitWidth, 180 - 15)
            }
        }

        Label {
            objectName: "selectedLabel"
            text: popover.selectedLabel
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.Medium
            elide: Text.ElideRight
            maximumLineCount: 1
            width: Math.min(implicitWidth, 180)
        }
    }

    onClicked: choices.open()

    Accessible.name: qsTr(title)
    Accessible.description: selectedLabel
    ToolTip.text: selectedLabel
    ToolTip.visible: hovered && selectedLabel.length > 0
    ToolTip.delay: 600

    Popup {
        id: choices
        objectName: "choicesPopup"
        y: popover.height + 4
        width: 320
        padding: 12
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        contentItem: SettingsChoiceButtons {
            objectName: "popoverChoices"
            grid: true
            title: popover.title
            options: popover.options
            selection: popover.selection
            onPicked: value => {
                popover.picked(value)
                choices.close()
            }
        }
    }
}
