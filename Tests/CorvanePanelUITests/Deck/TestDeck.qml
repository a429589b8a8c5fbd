import QtQuick
import Corvane.PanelUI
import Corvane.Models

// A deck of placeholder cards over the fake model, made of the grid, carousel and edit
// controls the way the panel's deck composes them: rows of card grids (a carousel when paged),
// bands, the edit bar and the new-row zone, all under the one deck-wide drag.
DeckInputItem {
    id: deck

    property var target: null
    readonly property alias editController: editController
    readonly property alias registry: frameRegistry
    readonly property bool editing: editController.editing
    // Clicks that reached a card's own control.
    property int cardClicks: 0

    width: 380
    height: column.height
    controller: editController
    frames: frameRegistry

    DeckEditController {
        id: editController
        target: deck.target
    }
    DeckFrameRegistry {
        id: frameRegistry
        root: deck
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    component Card: Item {
        id: cell

        required property var modelData
        readonly property int module: modelData.module
        readonly property bool moving: editController.liftedModule === module
        readonly property bool lifted: moving || editController.resizingModule === module

        objectName: "card_" + ModuleNames.raw(module)
        z: lifted ? 2 : 0
        // In edit mode the focused card takes the edit keys; its position is its description.
        activeFocusOnTab: deck.editing
        Accessible.role: Accessible.Button
        Accessible.name: module
        Accessible.description: editController.rows, editController.positionDescription(module)
        Keys.onPressed: event => {
            if (editController.cardKey(cell.module, event.key, event.modifiers))
                event.accepted = true
        }
        GridSlotKey.module: modelData.module
        GridSlotKey.column: modelData.column
        GridSlotKey.row: modelData.row
        GridSlotKey.width: modelData.size.width
        GridSlotKey.height: modelData.size.height

        DeckFrameReporter {
            registry: frameRegistry
            channel: DeckFrameReporter.CardFramesKey
            key: ModuleNames.raw(cell.module)
        }

        Item {
            id: face

            objectName: "face"
            width: cell.width
            height: cell.height
            // Only the lifted card reads the pointer's offset.
            transform: Translate {
                x: cell.moving ? editController.liftedOffset.x : 0
                y: cell.moving ? editController.liftedOffset.y : 0
            }

            Rectangle {
                anchors.fill: parent
                radius: 14
                color: Qt.rgba(1, 1, 1, 0.07)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.13)

                Text {
                    anchors.centerIn: parent
                    text: ModuleNames.raw(cell.module).toUpperCase()
                    color: Qt.rgba(1, 1, 1, 0.8)
                    font.pixelSize: 9
                    font.letterSpacing: 0.8
                }
            }
            // The card's own control, off while the deck is edited.
            MouseArea {
                anchors.fill: parent
                enabled: !deck.editing
                hoverEnabled: true
                onClicked: deck.cardClicks += 1
            }
            HoverHandler {
                id: cardHover
            }
            CardGrip {
                visible: !deck.editing
                shown: cardHover.hovered || cell.moving
                frames: frameRegistry
            }
            EditCardOverlay {
                anchors.fill: parent
                visible: deck.editing
                size: cell.modelData.size
                menu: editController.cardSizeMenu(cell.modelData.size)
                lifted: cell.lifted
                onChosen: index => editController.pickPreset(cell.module, index)
            }
        }
    }

    component GridPage: CardGridLayout {
        id: grid

        property var placements: []
        property int pageIndex: 0

        Repeater {
            model: grid.placements
            delegate: Card {}
        }
    }

    Column {
        id: column

        width: parent.width

        LayoutEditBar {
            objectName: "editBar"
            width: parent.width
            visible: deck.editing
            height: visible ? 30 : 0
            onDone: editController.done()
        }

        Repeater {
            model: editController.rows

            delegate: Item {
                id: rowItem

                required property var modelData
                required property int index
                readonly property bool dragged: editController.draggingRow === modelData.id
                readonly property var pages: modelData.band ? [] : modelData.pages
                readonly property real gridHeight: 113 * modelData.units + 6 * (modelData.units - 1)
                readonly property bool paged: !deck.editing && modelData.carousel && pages.length > 1

                objectName: "row" + index
                width: column.width
                height: modelData.band ? modelData.bandHeight : (paged ? gridHeight + 14 : stack.height) + 18
                z: dragged ? 3 : 0
                opacity: dragged ? 0.85 : 1

                DeckFrameReporter {
                    registry: frameRegistry
                    channel: DeckFrameReporter.RowFramesKey
                    key: rowItem.modelData.id
                }

                Item {
                    anchors.fill: parent
                    transform: Translate {
                        y: rowItem.dragged ? editController.rowOffset : 0
                    }

                    Rectangle {
                        visible: rowItem.modelData.band
                        anchors.fill: parent
                        radius: 14
                        color: "#16202b"

                        Text {
                            anchors.centerIn: parent
                            text: visible ? ModuleNames.raw(rowItem.modelData.module).toUpperCase() : ""
                            color: Qt.rgba(1, 1, 1, 0.8)
                            font.pixelSize: 9
                        }
                        HoverHandler {
                            id: bandHover
                        }
                        EditOutline {
                            visible: deck.editing
                            anchors.fill: parent
                            anchors.margins: 4
                        }
                        BandGrabber {
                            anchors.top: parent.top
                            anchors.horizontalCenter: parent.horizontalCenter
                            shown: rowItem.modelData.band && (deck.editing || bandHover.hovered || rowItem.dragged)
                            frames: frameRegistry
                        }
                        BandResizeEdge {
                            visible: deck.editing && rowItem.modelData.band && rowItem.modelData.bandSteps >= 2
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 12
                        }
                    }

                    Column {
                        id: stack

                        visible: !rowItem.modelData.band && !rowItem.paged
                        x: 10
                        y: 9
                        width: parent.width - 20
                        spacing: 6

                        Repeater {
                            model: rowItem.pages

                            // Outside edit mode a row that is not paged shows its first page.
                            delegate: GridPage {
                                required property var modelData
                                required property int index

                                visible: index === 0 || deck.editing
                                width: stack.width
                                height: rowItem.gridHeight
                                units: rowItem.modelData.units
                                placements: modelData.placements
                            }
                        }
                    }

                    Loader {
                        y: 9
                        width: parent.width
                        height: rowItem.gridHeight + 14
                        active: rowItem.paged

                        sourceComponent: CarouselRow {
                            id: carousel
                            objectName: "carousel"
                            pageCount: rowItem.pages.length
                            frames: frameRegistry
                            page: Component {
                                Item {
                                    id: pageSlot
                                    required property int index
                                    width: carousel.pageWidth
                                    height: carousel.pageHeight
                                    GridPage {
                                        x: 10
                                        width: parent.width - 20
                                        height: parent.height
                                        units: rowItem.modelData.units
                                        placements: rowItem.pages[pageSlot.index].placements
                                    }
                                }
                            }
                        }
                    }

                    RowHandle {
                        visible: deck.editing
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        controller: editController
                        rowId: rowItem.modelData.id
                        active: rowItem.dragged
                    }
                }
            }
        }

        NewRowZone {
            objectName: "newRowZone"
            width: parent.width
            visible: deck.editing
            height: visible ? 46 : 0
            pointer: editController.pointer
            dragging: editController.liftedModule !== Module.None
            frame: frameRegistry.newRowFrame
            frames: frameRegistry
        }
    }
}
