pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// The Dashboard's control for a setting that takes one value out of a list. The menu form (the
// default) is the title beside a drop-down; the grid form (`grid`) is the title above tiles,
// each with a circular check mark and its label, in as many columns of 128 to 200 points as
// fit. From 13 options on, the tiles scroll inside 180 points.
//
// The value lives with the caller: `selection` is read to mark the chosen entry, and a pick of
// another value is handed back through `picked`; picking the chosen value again sends nothing.
// Options have a value (text) and a label; labels are shown as given.
Control {
    id: control

    property string title
    // The chosen option's value.
    property string selection
    property list<settingsChoice> options
    property bool grid: false

    signal picked(string value)

    readonly property bool scrolls: choices.count >= 13
    readonly property color accentColor: palette.highlight
    readonly property color secondaryColor: palette.placeholderText

    function tint(colour: color, alpha: real): color {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }

    /// Whether `value` is among the options and may be picked.
    function pickable(value: string): bool {
        return choices.pickable(choices.indexOf(value))
    }

    function choose(value: string): void {
        if (value !== selection)
            picked(value)
    }

    SettingsChoiceModel {
        id: choices
        options: control.options
    }

    font.pixelSize: 12

    implicitWidth: grid ? gridForm.implicitWidth : menuForm.implicitWidth
    implicitHeight: grid ? gridForm.implicitHeight : menuForm.implicitHeight

    Row {
        id: menuForm
        visible: !control.grid
        spacing: 8

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr(control.title)
        }

        ComboBox {
            id: menu
            objectName: "choiceMenu"
            model: choices
            textRole: "label"
            valueRole: "value"
            // As wide as its longest option, so no label runs under the arrow.
            implicitContentWidthPolicy: ComboBox.WidestText
            // Each reads the count too, which tells of every change of the options.
            currentIndex: {
                choices.count
                return choices.indexOf(control.selection)
            }
            displayText: {
                choices.count
                return choices.label(currentIndex)
            }
            delegate: ItemDelegate {
                required property string value
                required property string label
                required property bool pickable
                required property int index
                width: menu.width
                text: label
                enabled: pickable
                highlighted: menu.highlightedIndex === index
            }
            onActivated: index => {
                control.choose(choices.value(index))
                // The caller's value decides what shows, whether or not it took the pick.
                currentIndex = Qt.binding(() => {
                    choices.count
                    return choices.indexOf(control.selection)
                })
            }
        }
    }

    Column {
        id: gridForm
        visible: control.grid
        width: control.width
        spacing: 8
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr(control.title)

        Label {
            text: qsTr(control.title)
            font.pixelSize: 12
            font.weight: Font.Medium
        }

        ScrollView {
            id: scroll
            objectName: "choicesScroll"
            width: gridForm.width
            height: control.scrolls ? 180 : tiles.implicitHeight
            contentWidth: availableWidth
            contentHeight: tiles.implicitHeight
            clip: control.scrolls
            ScrollBar.vertical.policy: control.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            Grid {
                id: tiles
                objectName: "choicesGrid"
                readonly property real available: Math.max(0, scroll.availableWidth - 2 * padding)
                // As many columns of at least 128 points as fit, each at most 200.
                columns: Math.max(1, Math.floor((available + columnSpacing) / (128 + columnSpacing)))
                readonly property real columnWidth: Math.min(200, Math.max(128,
                    (available - columnSpacing * (columns - 1)) / columns))
                padding: 1
                columnSpacing: 8
                rowSpacing: 8
                verticalItemAlignment: Grid.AlignTop

                Repeater {
                    model: choices

                    delegate: AbstractButton {
                        id: tile
                        required property string value
                        required property string label
                        required property bool pickable
                        required property int index
                        readonly property bool selected: tile.value === control.selection

                        objectName: "choiceTile_" + index
                        width: tiles.columnWidth
                        padding: 8
                        hoverEnabled: true
                        enabled: pickable
                        opacity: !enabled ? 0.45 : (pressed ? 0.65 : 1.0)
                        font.pixelSize: 12

                        implicitHeight: Math.max(24, labelText.implicitHeight) + topPadding + bottomPadding

                        Symbol {
                            id: mark
                            x: tile.leftPadding
                            anchors.baseline: labelText.baseline
                            name: tile.selected ? "checkmark.circle.fill" : "circle"
                            size: 13
                            color: labelText.color
                        }

                        Label {
                            id: labelText
                            x: mark.x + mark.width + 6
                            y: tile.topPadding + Math.max(0, (24 - implicitHeight) / 2)
                            width: tile.width - x - tile.rightPadding
                            text: tile.label
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: tile.font
                        }

                        background: Rectangle {
                            radius: 8
                            color: tile.selected ? control.tint(control.accentColor, 0.16) : control.tint(control.secondaryColor, 0.08)
                            border.width: 1
                            border.color: tile.selected ? control.accentColor : control.tint(control.secondaryColor, 0.2)
                        }

                        onClicked: control.choose(tile.value)

                        Accessible.role: Accessible.Button
                        Accessible.name: tile.label
                        Accessible.selectable: true
                        Accessible.selected: selected
                        ToolTip.text: tile.label
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                    }
                }
            }
    }
}
}
