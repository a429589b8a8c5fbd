pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The controls of the selected smart-home device in one row: a close button, then sliders,
// option segments or a menu, colour swatches and on/off chips, or a line saying why there are
// none. Every change goes to the feature, which shows it at once and takes it back on failure.
Item {
    id: panel

    required property SmartHomeFeature smartHome
    property string deviceID
    property color accent: "#FFD60A"
    signal closed()

    // The level a slider is dragged to, shown until it is let go: its data-point code (empty
    // while none is dragged) and its value. One pointer drags one slider at a time.
    property string draftCode: ""
    property real draftValue: 0

    readonly property smartHomeDeviceControls content: viewModel.controls
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    height: 44
    enabled: panel.content.online

    SmartHomeControlsModel {
        id: viewModel
        state: panel.smartHome.state
        deviceID: panel.deviceID
    }

    function setDraft(code: string, value: real) {
        panel.draftValue = value
        panel.draftCode = code
    }
    function sendDraft(code: string) {
        if (code.length === 0 || panel.draftCode !== code)
            return
        panel.smartHome.startTuyaLevel(panel.deviceID, code, panel.draftValue)
        // The model shows the sent value at once, so the draft has done its work.
        panel.draftCode = ""
    }

    Row {
        anchors.fill: parent
        spacing: 8

        Rectangle {
            objectName: "closeControls"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: Qt.rgba(1, 1, 1, 0.1)
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close controls")
            Symbol {
                anchors.centerIn: parent
                name: "xmark"
                size: 8
                color: "white"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: panel.closed()
            }
        }

        BusyIndicator {
            objectName: "controlsSpinner"
            visible: panel.content.content === SmartHomeDeviceControls.Loading
            running: visible && panel.visible
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            palette.dark: "white"
        }
        Text {
            objectName: "controlsText"
            visible: panel.content.content !== SmartHomeDeviceControls.Controls
            anchors.verticalCenter: parent.verticalCenter
            text: panel.content.text
            textFormat: Text.PlainText
            font.pixelSize: 9
            color: panel.secondary
        }

        Flickable {
            objectName: "controlStrip"
            visible: panel.content.content === SmartHomeDeviceControls.Controls
            width: parent.width - 26
            height: parent.height
            contentWidth: strip.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: strip
                height: parent.height
                spacing: 12
                Repeater {
                    model: panel.content.controls
                    delegate: ContextLoader {
                        id: slot
                        required property smartHomeControl modelData
                        objectName: "control_" + modelData.code
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: slot.modelData.kind === SmartHomeControl.Level ? levelView
                                       : slot.modelData.kind === SmartHomeControl.Choice ? choiceView
                                       : slot.modelData.kind === SmartHomeControl.Color ? colorView : toggleView

                        Component {
                            id: levelView
                            Column {
                                id: level
                                readonly property smartHomeControl control: slot.modelData
                                readonly property bool drafted: panel.draftCode.length > 0 && panel.draftCode === control.code
                                readonly property real shown: drafted ? panel.draftValue : control.value
                                width: 130
                                spacing: 2
                                Row {
                                    width: parent.width
                                    spacing: 4
                                    Symbol { name: level.control.symbol; size: 8; color: panel.accent }
                                    Text {
                                        text: level.control.label
                                        textFormat: Text.PlainText
                                        font.pixelSize: 8
                                        font.weight: Font.DemiBold
                                        color: panel.secondary
                                    }
                                    Text {
                                        objectName: "levelText"
                                        text: level.drafted ? viewModel.levelText(level.control.code, level.shown)
                                                            : level.control.display
                                        textFormat: Text.PlainText
                                        font.pixelSize: 8
                                        font.weight: Font.Bold
                                        color: "white"
                                    }
                                }
                                Slider {
                                    objectName: "levelSlider"
                                    width: parent.width
                                    height: 16
                                    from: level.control.min
                                    to: level.control.max
                                    stepSize: level.control.step
                                    value: level.shown
                                    Accessible.name: level.control.label
                                    onMoved: panel.setDraft(level.control.code, value)
                                    onPressedChanged: if (!pressed) panel.sendDraft(level.control.code)
                                }
                            }
                        }

                        Component {
                            id: choiceView
                            Column {
                                id: choice
                                readonly property smartHomeControl control: slot.modelData
                                spacing: 3
                                Text {
                                    text: choice.control.label
                                    textFormat: Text.PlainText
                                    font.pixelSize: 8
                                    font.weight: Font.DemiBold
                                    color: panel.secondary
                                }
                                Row {
                                    visible: !choice.control.menu
                                    spacing: 3
                                    Repeater {
                                        model: choice.control.menu ? [] : choice.control.options
                                        delegate: Rectangle {
                                            id: segment
                                            required property smartHomeControlOption modelData
                                            objectName: "option_" + modelData.option
                                            width: segmentText.implicitWidth + 14
                                            height: 18
                                            radius: 9
                                            color: modelData.selected ? panel.accent : Qt.rgba(1, 1, 1, 0.08)
                                            Accessible.role: Accessible.Button
                                            Accessible.name: modelData.title
                                            Accessible.selected: modelData.selected
                                            Text {
                                                id: segmentText
                                                anchors.centerIn: parent
                                                text: segment.modelData.title
                                                textFormat: Text.PlainText
                                                font.pixelSize: 8
                                                font.weight: Font.DemiBold
                                                color: segment.modelData.selected ? "black" : "white"
                                            }
                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: panel.smartHome.startTuyaChoice(panel.deviceID, choice.control.code, segment.modelData.option)
                                            }
                                        }
                                    }
                                }
                                ChipButton {
                                    objectName: "optionMenu"
                                    visible: choice.control.menu
                                    text: choice.control.title
                                    onClicked: menu.popup()
                                    ChoiceMenu {
                                        id: menu
                                        titles: Array.from(choice.control.options, option => option.title)
                                        checkable: true
                                        checkedIndex: Array.from(choice.control.options).findIndex(option => option.selected)
                                        onChosen: index => panel.smartHome.startTuyaChoice(panel.deviceID, choice.control.code,
                                                                                          choice.control.options[index].option)
                                    }
                                }
                            }
                        }

                        Component {
                            id: colorView
                            Column {
                                id: colour
                                readonly property smartHomeControl control: slot.modelData
                                spacing: 3
                                Text {
                                    text: colour.control.label
                                    textFormat: Text.PlainText
                                    font.pixelSize: 8
                                    font.weight: Font.DemiBold
                                    color: panel.secondary
                                }
                                Row {
                                    spacing: 4
                                    Repeater {
                                        model: colour.control.swatches
                                        delegate: Rectangle {
                                            id: swatch
                                            required property smartHomeSwatch modelData
                                            objectName: "swatch_" + modelData.hue
                                            width: 16
                                            height: 16
                                            radius: 8
                                            color: Qt.hsva(modelData.hue / 360, 0.9, 1, 1)
                                            border.color: "white"
                                            border.width: modelData.selected ? 2 : 0
                                            Accessible.role: Accessible.Button
                                            Accessible.name: modelData.label
                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: panel.smartHome.startTuyaColor(panel.deviceID, colour.control.code, swatch.modelData.hue)
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        Component {
                            id: toggleView
                            Rectangle {
                                id: chip
                                readonly property smartHomeControl control: slot.modelData
                                objectName: "chip"
                                width: chipRow.implicitWidth + 16
                                height: 20
                                radius: 10
                                color: control.on ? panel.accent : Qt.rgba(1, 1, 1, 0.08)
                                Accessible.role: Accessible.Button
                                Accessible.name: control.label
                                Row {
                                    id: chipRow
                                    anchors.centerIn: parent
                                    spacing: 3
                                    Symbol {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: chip.control.symbol
                                        size: 8
                                        color: chip.control.on ? "black" : "white"
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: chip.control.label
                                        textFormat: Text.PlainText
                                        font.pixelSize: 8
                                        font.weight: Font.DemiBold
                                        color: chip.control.on ? "black" : "white"
                                    }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: panel.smartHome.startTuyaSwitch(panel.deviceID, chip.control.code, !chip.control.on)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
