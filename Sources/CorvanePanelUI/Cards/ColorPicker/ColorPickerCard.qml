pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The colour picker: a button that asks the desktop's picker for a colour on screen, and the
// last picks as swatches that copy their hex text. A pick or a copy shows "COPIED" in the
// header and a check mark on its swatch for a moment; the picks are the colour picker feature's. A change of
// the picks moves the grid on the state spring: a new swatch fades in, the others slide to their
// new places and a dropped one fades out where it was; at once under reduce motion or while the
// card is hidden.
Item {
    id: card

    required property ColorPickerFeature colorPicker
    property color accent: "pink"

    // The hex text last copied from this card while its confirmation shows; empty otherwise
    // (a pick is never empty).
    property string copiedHex: ""
    readonly property bool confirming: copiedHex.length > 0
    // A pick was asked for: the next newest pick is confirmed as copied.
    property bool picking: false
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    // Each confirmation lasts from its own start; an older one never clears a newer text.
    function confirm(hex: string) {
        copiedHex = hex
        const reset = confirmationComponent.createObject(card, { hex: hex }) as Timer
        reset.start()
    }

    Component {
        id: confirmationComponent
        Timer {
            id: reset
            property string hex
            interval: DeckMotion.confirmation
            onTriggered: {
                if (card.copiedHex === hex)
                    card.copiedHex = ""
                reset.destroy()
            }
        }
    }

    Connections {
        target: card.colorPicker.state
        function onPickedColorsChanged() {
            if (card.picking && card.colorPicker.state.pickedColors.length > 0) {
                card.picking = false
                card.confirm(card.colorPicker.state.pickedColors[0])
            }
        }
    }

    SettledAppear {
        onSettled: card.colorPicker.loadPickedColorsIfNeeded()
    }

    implicitWidth: 120
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.fill: parent
        spacing: 5

        DeckCardHeader {
            width: parent.width
            symbol: "eyedropper"
            title: "COLOR PICKER"
            tint: card.accent

            Text {
                objectName: "colorPickerLabel"
                text: {
                    card.colorPicker.state.pickedColors
                    return ColorPickerCardLogic.headerText(card.confirming, card.colorPicker.state)
                }
                visible: text.length > 0
                textFormat: Text.PlainText
                color: card.confirming ? Appearance.systemColor("green", true) : card.secondary
                font.family: "monospace"
                font.pixelSize: 7
                font.bold: true
            }
        }

        CardPressStyle {
            objectName: "colorPickerPick"
            width: parent.width
            height: 24
            pressed: pickArea.pressed && pickArea.containsMouse
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Pick colour")
            Accessible.onPressAction: pickArea.clicked(null)
            ToolTip.text: qsTr("Pick any colour on screen; its HEX is copied")
            ToolTip.visible: pickArea.containsMouse
            ToolTip.delay: 600

            Rectangle {
                anchors.fill: parent
                radius: 7
                color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.18)
            }
            Row {
                anchors.centerIn: parent
                spacing: 4
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "eyedropper.halffull"
                    size: 9
                    color: "white"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Pick colour")
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 9
                    font.weight: Font.DemiBold
                }
            }
            MouseArea {
                id: pickArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    card.picking = true
                    card.colorPicker.pickColor()
                }
            }
        }

        Text {
            objectName: "colorPickerEmpty"
            visible: card.colorPicker.state.pickedColors.length === 0
            width: parent.width
            height: Math.max(implicitHeight, parent.height - y)
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Picks appear here as swatches.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Qt.rgba(1, 1, 1, 0.65)
            font.pixelSize: 8
        }

        Item {
            id: swatches
            objectName: "colorPickerSwatches"
            readonly property int columns: 4
            readonly property real spacing: 4
            readonly property real cellWidth: Math.max(10, (width - (columns - 1) * spacing) / columns)
            readonly property int rows: Math.ceil(card.colorPicker.state.pickedColors.length / columns)
            visible: card.colorPicker.state.pickedColors.length > 0
            width: parent.width
            height: Math.max(0, rows * (18 + spacing) - spacing)

            ColorSwatchGrid {
                id: swatchGrid
                picks: card.colorPicker.state.pickedColors
            }

            Repeater {
                model: swatchGrid
                delegate: CardPressStyle {
                    id: swatch
                    required property string hex
                    required property int slot
                    required property bool leaving
                    required property bool entering
                    readonly property bool copied: card.copiedHex === hex
                    objectName: "swatch_" + hex
                    // Placed by column and row, so a new width moves nothing.
                    x: placeColumn.value * (swatches.cellWidth + swatches.spacing)
                    y: placeRow.value * (height + swatches.spacing)
                    width: swatches.cellWidth
                    height: 18
                    opacity: Math.max(0, Math.min(1, fade.value))
                    enabled: !leaving
                    pressed: swatchArea.pressed && swatchArea.containsMouse
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Copy colour ") + hex
                    Accessible.onPressAction: swatchArea.clicked(null)
                    ToolTip.text: qsTr("Copy ") + hex
                    ToolTip.visible: swatchArea.containsMouse
                    ToolTip.delay: 600

                    DeckFollower {
                        id: placeColumn
                        objectName: "swatchColumn"
                        target: swatch.slot % swatches.columns
                        animation: DeckMotion.state
                        instant: Motion.reduce
                        active: card.visible
                    }
                    DeckFollower {
                        id: placeRow
                        target: Math.floor(swatch.slot / swatches.columns)
                        animation: DeckMotion.state
                        instant: Motion.reduce
                        active: card.visible
                    }
                    DeckFollower {
                        id: fade
                        objectName: "swatchFade"
                        target: swatch.leaving ? 0 : 1
                        animation: DeckMotion.state
                        instant: Motion.reduce
                        active: card.visible
                        onValueChanged: swatch.dropWhenGone()
                        onRunningChanged: swatch.dropWhenGone()
                    }
                    // The grid forgets a dropped pick once it has faded out.
                    function dropWhenGone(): void {
                        if (swatch.leaving && !fade.running && fade.value <= 0)
                            swatchGrid.drop(swatch.hex)
                    }
                    Component.onCompleted: {
                        if (entering)
                            fade.run(0, 1)
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: 5
                        color: ColorPickerCardLogic.color(swatch.hex)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.1)
                    }
                    Symbol {
                        objectName: "swatchCheck"
                        anchors.centerIn: parent
                        name: "checkmark"
                        size: 8
                        font.bold: true
                        color: "white"
                        style: Text.Outline
                        styleColor: Qt.rgba(0, 0, 0, 0.33)
                        opacity: swatch.copied ? 1 : 0
                        scale: swatch.copied || Motion.reduce ? 1 : 0.25
                        Behavior on opacity { NumberAnimation { duration: DeckMotion.state.duration } }
                        Behavior on scale { enabled: !Motion.reduce; NumberAnimation { duration: DeckMotion.state.duration } }
                    }
                    MouseArea {
                        id: swatchArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            card.colorPicker.copyColor(swatch.hex)
                            card.confirm(swatch.hex)
                        }
                    }
                }
            }
        }
    }
}
