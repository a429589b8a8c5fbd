pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One row of the layout editor: its move-up and move-down buttons, then a band's title with
// its height picker, or a card row's pages of chips with its "Carousel" switch. A card row
// takes dropped cards at its end; a band row takes none.
RowLayout {
    id: line

    // One entry of DeckLayoutEditorFigures.rows.
    required property layoutEditorRowFigures row
    required property DeckLayoutEditorFigures figures
    required property LayoutEditorGlide glide
    readonly property bool isBand: row.band.length > 0

    // A chip of this row is dragged to `scenePoint`, or its drag ended.
    signal chipDragMoved(string module, string title, point scenePoint)
    signal chipDragEnded()

    objectName: "layoutRow_" + row.index
    spacing: 6

    // After a drop the row comes from where it was drawn before, on the drop's spring, when
    // rows above it grew, shrank, came or went; its chips glide within it.
    function glideBy(dx: real, dy: real) {
        glideOffset.glideBy(dx, dy)
    }
    readonly property bool gliding: glideOffset.gliding
    transform: LayoutEditorGlideOffset {
        id: glideOffset
        glide: line.glide
        active: line.visible
    }
    Component.onCompleted: line.glide.enrollRow(line, line.row.id)
    Component.onDestruction: line.glide.withdraw(line)

    ColumnLayout {
        spacing: 2
        Layout.alignment: Qt.AlignTop

        LayoutEditorMoveButton {
            objectName: "moveRowUp"
            symbol: "chevron.up"
            label: qsTr("Move row up")
            enabled: !line.row.upDisabled
            onClicked: line.figures.moveRow(line.row.id, -1)
        }
        LayoutEditorMoveButton {
            objectName: "moveRowDown"
            symbol: "chevron.down"
            label: qsTr("Move row down")
            enabled: !line.row.downDisabled
            onClicked: line.figures.moveRow(line.row.id, 1)
        }
    }

    // A band: its title, and the height picker where it has several heights.
    Rectangle {
        objectName: "bandContent"
        visible: line.isBand
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.08)
        implicitHeight: Math.max(26, bandLine.implicitHeight + 8)
        Layout.fillWidth: true

        RowLayout {
            id: bandLine

            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8

            Symbol {
                name: line.row.symbol
                size: 12
                color: "white"
            }
            Text {
                text: line.row.title
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.caption.pixelSize
                font.weight: Font.Medium
                color: "white"
                Accessible.name: line.row.bandLabel
                Layout.fillWidth: true
            }
            Row {
                objectName: "bandSizePicker"
                visible: line.row.bandPicker
                spacing: 0
                Accessible.name: qsTr("Band size")

                Repeater {
                    model: [qsTr("Slim"), qsTr("Standard"), qsTr("Tall")]

                    Button {
                        required property string modelData
                        required property int index

                        objectName: "bandStep_" + index
                        text: modelData
                        checkable: true
                        checked: line.row.bandStep === index
                        font.pixelSize: 10
                        width: 56
                        height: 20
                        onClicked: line.figures.resizeBand(line.row.band, index)
                    }
                }
            }
        }
    }

    // A card row: its pages, then the paging switch; dropped cards go to its end, except on
    // a chip, whose own target lies above.
    Item {
        objectName: "cardContent"
        visible: !line.isBand
        implicitHeight: cards.implicitHeight
        Layout.fillWidth: true

        DropArea {
            anchors.fill: parent
            enabled: !line.isBand
            keys: ["text/plain"]
            onDropped: drop => { drop.accepted = line.figures.dropOnRow(drop.hasText ? drop.text : line.figures.draggedText, line.row.id) }
        }

        ColumnLayout {
            id: cards

            width: parent.width
            spacing: 4

            Repeater {
                // A band has no pages.
                model: line.row.pages

                Item {
                    id: page

                    required property layoutEditorPageFigures modelData
                    required property int index

                    objectName: "page_" + index
                    implicitHeight: line.figures.gridHeight(line.row.units)
                    Layout.fillWidth: true

                    Repeater {
                        model: page.modelData.chips

                        LayoutEditorChip {
                            required property notchPreviewTile modelData

                            placement: modelData
                            figures: line.figures
                            glide: line.glide
                            readonly property rect cell: line.figures.chipRect(page.width, modelData.column,
                                                                                          modelData.row, modelData.width,
                                                                                          modelData.height)
                            x: cell.x
                            y: cell.y
                            width: cell.width
                            height: cell.height
                            onDragMoved: (module, title, scenePoint) => line.chipDragMoved(module, title, scenePoint)
                            onDragEnded: line.chipDragEnded()
                        }
                    }

                    Text {
                        objectName: "pageLabel"
                        visible: page.modelData.label.length > 0
                        anchors.top: parent.top
                        anchors.right: parent.right
                        padding: 3
                        text: page.modelData.label
                        textFormat: Text.PlainText
                        font: DashboardFonts.caption2
                        color: Qt.rgba(1, 1, 1, 0.55)
                    }
                }
            }

            Switch {
                objectName: "carouselSwitch"
                text: qsTr("Carousel")
                checked: line.row.carousel
                font: DashboardFonts.caption
                palette.windowText: "white"
                palette.text: "white"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Page this row three columns at a time")
                ToolTip.delay: 600
                Layout.alignment: Qt.AlignRight
                onToggled: {
                    const on = checked
                    checked = Qt.binding(() => line.row.carousel)
                    line.figures.setCarousel(line.row.id, on)
                }
            }
        }
    }
}
