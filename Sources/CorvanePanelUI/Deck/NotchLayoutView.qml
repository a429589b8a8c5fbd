pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The deck: the user's rows of cards on the three-column grid, full-width bands and paged
// carousel rows, with the in-place editor while the model is in edit mode. Every card is a
// ModuleCard over `features`; the layout comes from `target`, and all drags go through the one
// deck-wide input item.
// The rows' and cells' delegates are bound components that reach the deck by its names. Qt
// 6.4's Loader cannot make a bound component, so what a row makes only at times is the one
// delegate of a Repeater of at most one.
DeckInputItem {
    id: deck

    // The model's feature states, handed on to the cards and bands.
    required property FeatureRegistry features
    // The model as the editor sees it.
    property DeckLayoutTarget target: null
    // The deck layout feature, which holds the camera's enlarged form: the model's, or a test's own.
    property DeckLayoutFeature deckLayout: features.deckLayout
    signal openDashboard()
    signal pdfDocumentOpened()

    readonly property alias editController: editController
    readonly property alias registry: frameRegistry
    readonly property bool editing: editController.editing
    // Shared with the camera card: its mirror preview runs.
    property bool cameraPreview: false
    // The camera card's enlarged form, kept by the deck layout feature.
    readonly property bool cameraExpanded: deckLayout !== null && deckLayout.state.cameraPreviewExpanded
    // The enlarged camera takes its row alone outside edit mode.
    readonly property bool cameraAlone: cameraExpanded && !editing
    // Where the camera's cell sits in its row: the enlarged card grows from there and shrinks
    // back into it.
    property rect cameraCellFrame
    // While the camera card changes form on its spring, the card over its row draws it from its
    // cell's frame to the row's, and the cell in the grid stands empty.
    readonly property bool cameraMorphsOverRow: cameraMorph.running && !Motion.reduce
    // The Quran reader's feature: the model's; free-standing states have none.
    property QuranFeature quran: features.quran
    readonly property bool quranExpanded: quran !== null && quran.state.quranExpanded
    // How far the open reader covers the Quran card, 0 to 1; the view that shows the reader
    // drives it while the reader grows from the card.
    property real quranReaderShown: quranExpanded ? 1 : 0
    // The Quran card's cell, where the reader grows from.
    property Item quranCell: null
    // Whether the camera and the Quran are among the cards shown, to notice either leaving.
    readonly property bool showsCamera: editController.showsCamera
    readonly property bool showsQuran: editController.showsQuran
    // The module whose cell or band fades out before it is switched off; None when none.
    property int leavingModule: Module.None
    readonly property real unit: 113
    readonly property real gap: 6
    // The stretch of the deck its viewer shows, in the deck's own coordinates. The cards and
    // bands of a row wholly outside it are not drawn, so a frame of the panel does not walk
    // them, and run nothing that runs only while shown; while the layout is edited all are.
    property real shownFrom: -Infinity
    property real shownTo: Infinity
    // The stretch whose cards are made: the one shown and as much again on either side, so a
    // card is made before it scrolls near, and an opened panel makes only the cards its first
    // frames show. A card once made stays.
    readonly property real madeFrom: shownFrom - (shownTo - shownFrom)
    readonly property real madeTo: shownTo + (shownTo - shownFrom)
    // How many times the column has laid out its rows at a width. A row stands in its place once
    // the column has laid it out after it was made; before, it stands at the top, and is not near
    // for that.
    property int layouts: 0

    function setCameraExpanded(expanded: bool) {
        if (deckLayout !== null)
            deckLayout.setCameraPreviewExpanded(expanded)
    }

    // Switches a module off once its cell has faded out.
    function removeModule(module: int) {
        if (leavingModule === module)
            leavingModule = Module.None
        if (target)
            target.removeModule(module)
    }

    onShowsCameraChanged: {
        if (!showsCamera) {
            setCameraExpanded(false)
            cameraPreview = false
        }
    }
    onShowsQuranChanged: {
        if (!showsQuran && quranExpanded)
            quran.setQuranExpanded(false)
    }
    // A deck that goes away leaves edit mode.
    onVisibleChanged: if (!visible) editController.done()
    Component.onDestruction: editController.done()

    implicitHeight: column.height
    height: implicitHeight
    objectName: "deck"
    controller: editController
    frames: frameRegistry

    DeckEditController {
        id: editController
        target: deck.target
    }
    // The camera card's switch between its forms, 0 collapsed and 1 enlarged: the card's spring,
    // or under reduce motion a short cross-fade in place. Nothing moves while the deck is hidden.
    DeckFollower {
        id: cameraMorph
        objectName: "cameraMorph"
        target: deck.cameraAlone ? 1 : 0
        animation: Motion.reduce ? CameraCardLogic.cardAnimationReduced : CameraCardLogic.cardAnimation
        active: deck.visible
    }
    DeckFrameRegistry {
        id: frameRegistry
        root: deck
    }

    // The context menu of a card or band; one for the deck, aimed at the module clicked.
    DeckMenu {
        id: layoutMenu
        objectName: "layoutMenu"

        property int module: Module.None

        DeckMenuItem {
            objectName: "editLayoutItem"
            text: qsTr("Edit Layout")
            visible: !deck.editing
            height: visible ? implicitHeight : 0
            onTriggered: editController.beginEditing()
        }
        DeckMenuSeparator {
            visible: !deck.editing
            height: visible ? implicitHeight : 0
        }
        DeckMenuItem {
            objectName: "removeItem"
            text: qsTr("Remove from Notch")
            destructive: true
            // The module's cell or band fades out, then switches it off.
            onTriggered: deck.leavingModule = layoutMenu.module
        }
    }
    function openLayoutMenu(cell: Item, module: int, x: real, y: real) {
        layoutMenu.module = module
        layoutMenu.popup(cell, x, y)
    }

    // One page of a card row: its cards on the three-column grid, each made by `cell`, the
    // row's own delegate.
    component GridPage: CardGridLayout {
        id: grid

        property deckPage page
        property Component cell: null

        Repeater {
            model: grid.page.placements
            delegate: grid.cell
        }
    }

    Column {
        id: column

        width: parent.width
        // A column without a width leaves its rows where they stand.
        onPositioningComplete: if (width > 0) ++deck.layouts

        LayoutEditBar {
            objectName: "editBar"
            width: parent.width
            // Counted in the column from the moment editing starts, while it fades in.
            visible: deck.editing || opacity > 0
            opacity: deck.editing ? 1 : 0
            height: deck.editing ? 30 : 0
            onDone: editController.done()
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }

        Repeater {
            model: editController.rows

            delegate: Item {
                id: rowItem

                required property deckRow modelData
                required property int index
                // The deck's editor and the camera card's change of form, read once for the
                // row's own bindings.
                readonly property DeckEditController editor: editController
                readonly property DeckFollower morph: cameraMorph
                readonly property string rowId: modelData.id
                readonly property int module: modelData.module
                readonly property bool carousel: modelData.carousel
                readonly property bool band: modelData.band
                readonly property bool dragged: rowItem.editor.draggingRow === rowItem.rowId
                readonly property int pageCount: band ? 0 : modelData.pages.length
                readonly property int units: modelData.units
                readonly property real gridHeight: deck.unit * units + deck.gap * (units - 1)
                readonly property bool holdsCamera: !band && modelData.holdsCamera
                readonly property bool cameraAlone: holdsCamera && deck.cameraAlone
                // While the camera card changes form, both its row's grid and the enlarged card
                // are drawn; at rest only one of them. The card covers the row once it has grown
                // all the way, not merely once it is asked to.
                readonly property bool cameraMorphing: holdsCamera && rowItem.morph.running
                readonly property bool cameraCovers: cameraAlone && !cameraMorphing && rowItem.morph.value === 1
                readonly property bool paged: !band && !cameraCovers && !rowItem.editor.editing && carousel && pageCount > 1
                readonly property bool removing: band && deck.leavingModule === module
                readonly property bool onScreen: y + height >= deck.shownFrom && y <= deck.shownTo
                // The column's layouts up to the row's making.
                property int madeAtLayout: -1
                readonly property bool placed: madeAtLayout >= 0 && deck.layouts > madeAtLayout
                readonly property bool nearScreen: placed && y + height >= deck.madeFrom && y <= deck.madeTo
                Component.onCompleted: madeAtLayout = deck.layouts
                // The band's height as its view gives it: its chosen step, the lyrics focus, an
                // open PDF, or the empty state of a band with nothing set up yet. The band sets
                // it while it is made.
                property real bandHeight: 0

                onRemovingChanged: if (removing) bandLeave.restart()

                // The row's height with its grid, and with the enlarged camera alone; between
                // the two it follows the camera card's change of form.
                // The stacked pages' height, as the stack lays them out: figured here, so that the
                // rows stand in their places from the column's first layout on.
                readonly property int stackedPages: rowItem.editor.editing ? pageCount : Math.min(pageCount, 1)
                readonly property real stackHeight: stackedPages > 0 ? stackedPages * gridHeight + (stackedPages - 1) * deck.gap : 0
                readonly property real gridRowHeight: paged ? gridHeight + 14 + 18 : stackHeight + 18
                readonly property real cameraRowHeight: 2 * deck.unit + deck.gap + 18
                readonly property bool cameraBetween: holdsCamera && !cameraCovers && (cameraAlone || cameraMorphing)

                objectName: "row" + index
                width: column.width
                height: band ? bandHeight
                             : cameraCovers ? cameraRowHeight
                             : cameraBetween ? gridRowHeight + (cameraRowHeight - gridRowHeight) * rowItem.morph.value
                             : gridRowHeight
                z: dragged ? 3 : 0
                opacity: dragged ? 0.85 : 1

                DeckFrameReporter {
                    registry: frameRegistry
                    channel: DeckFrameReporter.RowFramesKey
                    key: rowItem.rowId
                }

                SequentialAnimation {
                    id: bandLeave
                    ParallelAnimation {
                        NumberAnimation { target: rowBody; property: "y"; to: -12; duration: 200; easing.type: Easing.OutQuad }
                        NumberAnimation { target: rowBody; property: "opacity"; to: 0; duration: 200; easing.type: Easing.OutQuad }
                    }
                    ScriptAction { script: deck.removeModule(rowItem.module) }
                }

                // A card of the row's pages.
                Component {
                    id: cellComponent

                    Item {
                        id: cell

                        required property deckPlacement modelData
                        // The deck's editor, read once for the cell's own bindings.
                        readonly property DeckEditController editor: editController
                        readonly property int module: modelData.module
                        readonly property bool moving: cell.editor.liftedModule === module
                        readonly property bool lifted: moving || cell.editor.resizingModule === module
                        readonly property bool removing: deck.leavingModule === module
                        // Whether the cell holds the camera or the Quran, whose cards the deck shares state with.
                        readonly property ModuleCardModel kind: ModuleCardModel { module: cell.module }
                        // The card is made once its row comes near the stretch shown, or the
                        // layout is edited, and then kept.
                        readonly property bool wanted: rowItem.nearScreen || cell.editor.editing
                        property bool made: false
                        onWantedChanged: if (wanted) made = true

                        // Where the camera's cell sits in the row's body.
                        function reportCameraFrame() {
                            if (kind.camera)
                                deck.cameraCellFrame = mapToItem(rowBody, 0, 0, width, height)
                        }
                        Component.onCompleted: {
                            made = wanted
                            if (kind.quran)
                                deck.quranCell = cell
                            reportCameraFrame()
                        }
                        Component.onDestruction: if (deck.quranCell === cell) deck.quranCell = null
                        onXChanged: reportCameraFrame()
                        onYChanged: reportCameraFrame()
                        onWidthChanged: reportCameraFrame()
                        onHeightChanged: reportCameraFrame()
                        onRemovingChanged: if (removing) leave.restart()

                        objectName: "cell_" + ModuleNames.raw(module)
                        z: lifted ? 2 : 0
                        activeFocusOnTab: cell.editor.editing
                        Accessible.role: Accessible.Grouping
                        Accessible.name: ModuleCards.title(module)
                        Accessible.description: cell.editor.editing ? (cell.editor.rows, cell.editor.positionDescription(module)) : ""
                        Keys.onPressed: event => {
                            if (cell.editor.editing && cell.editor.cardKey(cell.module, event.key, event.modifiers))
                                event.accepted = true
                        }
                        GridSlotKey.module: modelData.module
                        GridSlotKey.column: modelData.column
                        GridSlotKey.row: modelData.row
                        GridSlotKey.width: modelData.size.width
                        GridSlotKey.height: modelData.size.height

                        SequentialAnimation {
                            id: leave
                            ParallelAnimation {
                                NumberAnimation { target: face; property: "opacity"; to: 0; duration: 200; easing.type: Easing.OutQuad }
                                NumberAnimation { target: face; property: "scale"; to: 0.92; duration: 200; easing.type: Easing.OutQuad }
                            }
                            ScriptAction { script: deck.removeModule(cell.module) }
                        }

                        DeckFrameReporter {
                            registry: frameRegistry
                            channel: DeckFrameReporter.CardFramesKey
                            key: ModuleNames.raw(cell.module)
                        }

                        Item {
                            id: face

                            objectName: "face"
                            visible: rowItem.onScreen || deck.editing
                            width: cell.width
                            height: cell.height
                            scale: cell.lifted && !Motion.reduce ? 1.03 : 1
                            Behavior on scale {
                                enabled: !cell.removing
                                NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
                            }
                            // Only the lifted card follows the pointer, with no lag.
                            transform: Translate {
                                x: cell.moving ? cell.editor.liftedOffset.x : 0
                                y: cell.moving ? cell.editor.liftedOffset.y : 0
                            }

                            Repeater {
                                model: cell.made ? 1 : 0

                                delegate: ModuleCard {
                                    objectName: "card_" + ModuleNames.raw(cell.module)
                                    anchors.fill: parent
                                    module: cell.module
                                    features: deck.features
                                    // The open reader stands in for the Quran card; the card over the
                                    // camera's row draws the camera while it changes form.
                                    opacity: cell.kind.quran ? 1 - Math.max(0, Math.min(1, deck.quranReaderShown))
                                           : cell.kind.camera && deck.cameraMorphsOverRow ? 0 : 1
                                    enabled: !cell.editor.editing
                                    cameraExpanded: deck.cameraExpanded
                                    cameraPreview: deck.cameraPreview
                                    // The grid draws the camera collapsed; the enlarged card stands over
                                    // its row.
                                    cameraExpansion: deck.cameraExpanded && !deck.cameraAlone && !cameraMorph.running ? 1 : 0
                                    onCameraExpandedChanged: deck.setCameraExpanded(cameraExpanded)
                                    onCameraPreviewChanged: deck.cameraPreview = cameraPreview
                                    onOpenDashboard: deck.openDashboard()
                                }
                            }
                            HoverHandler {
                                id: cardHover
                            }
                            CardGrip {
                                visible: !cell.editor.editing
                                shown: cardHover.hovered || cell.lifted
                                frames: frameRegistry
                            }
                            // Made only while editing: a browsing deck does not pay for every
                            // card's controls.
                            Repeater {
                                model: cell.editor.editing ? 1 : 0
                                delegate: EditCardOverlay {
                                    anchors.fill: parent
                                    size: cell.modelData.size
                                    menu: cell.editor.cardSizeMenu(cell.modelData.size)
                                    lifted: cell.lifted
                                    onChosen: index => cell.editor.pickPreset(cell.module, index)
                                }
                            }
                            TapHandler {
                                acceptedButtons: Qt.RightButton
                                onTapped: point => deck.openLayoutMenu(cell, cell.module, point.position.x, point.position.y)
                            }
                        }
                    }
                }

                Item {
                    id: rowBody
                    width: parent.width
                    height: parent.height
                    transform: Translate {
                        y: rowItem.dragged ? rowItem.editor.rowOffset : 0
                    }

                    // A band row.
                    Repeater {
                        model: rowItem.band ? 1 : 0

                        delegate: Item {
                            anchors.fill: parent
                            // Hidden, the band keeps its view and its height.
                            visible: rowItem.onScreen || deck.editing

                            BandView {
                                id: bandViewItem
                                objectName: "band_" + ModuleNames.raw(rowItem.module)
                                anchors.fill: parent
                                module: rowItem.module
                                features: deck.features
                                hasChosenHeight: rowItem.modelData.bandSteps >= 2
                                chosenHeight: rowItem.modelData.bandHeight
                                enabled: !deck.editing
                                onPdfDocumentOpened: deck.pdfDocumentOpened()
                            }
                            Binding {
                                target: rowItem
                                property: "bandHeight"
                                value: bandViewItem.bandHeight
                            }
                            HoverHandler {
                                id: bandHover
                            }
                            TapHandler {
                                acceptedButtons: Qt.RightButton
                                onTapped: point => deck.openLayoutMenu(rowItem, rowItem.module, point.position.x, point.position.y)
                            }
                            EditOutline {
                                visible: deck.editing
                                anchors.fill: parent
                                anchors.margins: 4
                            }
                            BandGrabber {
                                anchors.top: parent.top
                                anchors.horizontalCenter: parent.horizontalCenter
                                shown: deck.editing || bandHover.hovered || rowItem.dragged
                                frames: frameRegistry
                            }
                            SizeChip {
                                objectName: "bandSizeBadge"
                                visible: deck.editing && rowItem.modelData.bandSteps >= 2
                                anchors.left: parent.left
                                anchors.top: parent.top
                                anchors.leftMargin: 18
                                anchors.topMargin: 4
                                help: qsTr("Band size")
                                menu: rowItem.editor.bandSizeMenu(rowItem.modelData.bandStep, rowItem.modelData.bandSteps)
                                onChosen: index => rowItem.editor.pickBandStep(rowItem.module, index)
                            }
                            BandResizeEdge {
                                visible: deck.editing && rowItem.modelData.bandSteps >= 2
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: 12
                            }
                        }
                    }
                    // The expanded camera takes the row alone. The card grows from its cell's
                    // frame to the row's and shrinks back, laid out at each frame's size, its
                    // collapsed form fading into the expanded one on the way, while the rest of
                    // the row's grid fades. Under reduce motion it stays at the row's top and
                    // width, as tall as the row, and only fades.
                    Repeater {
                        model: rowItem.cameraAlone || rowItem.cameraMorphing ? 1 : 0

                        delegate: Item {
                            id: expanded

                            readonly property rect from: deck.cameraCellFrame.width > 0 ? deck.cameraCellFrame
                                                                                           : Qt.rect(10, 9, fullWidth, fullHeight)
                            readonly property real grown: rowItem.morph.value
                            readonly property real shown: Math.max(0, Math.min(1, grown))
                            readonly property real fullWidth: rowBody.width - 20
                            readonly property real fullHeight: 2 * deck.unit + deck.gap

                            x: Motion.reduce ? 10 : from.x + (10 - from.x) * grown
                            y: Motion.reduce ? 9 : from.y + (9 - from.y) * grown
                            width: Motion.reduce ? fullWidth : from.width + (fullWidth - from.width) * grown
                            height: Motion.reduce ? rowBody.height - 18 : from.height + (fullHeight - from.height) * grown
                            opacity: Motion.reduce ? shown : 1

                            ModuleCard {
                                objectName: "expandedCamera"
                                anchors.fill: parent
                                module: Module.Camera
                                features: deck.features
                                cameraExpanded: deck.cameraExpanded
                                cameraPreview: deck.cameraPreview
                                cameraExpansion: Motion.reduce ? 1 : expanded.shown
                                onCameraExpandedChanged: deck.setCameraExpanded(cameraExpanded)
                                onCameraPreviewChanged: deck.cameraPreview = cameraPreview
                            }
                        }
                    }

                    // Stacked pages: outside edit mode only the first shows.
                    Column {
                        id: stack

                        visible: !rowItem.band && !rowItem.paged && !rowItem.cameraCovers
                        opacity: rowItem.holdsCamera ? 1 - Math.max(0, Math.min(1, rowItem.morph.value)) : 1
                        x: 10
                        y: 9
                        width: parent.width - 20
                        spacing: deck.gap

                        Repeater {
                            model: stack.visible ? rowItem.modelData.pages : []

                            delegate: GridPage {
                                required property deckPage modelData
                                required property int index

                                visible: index === 0 || deck.editing
                                width: stack.width
                                height: rowItem.gridHeight
                                units: rowItem.units
                                page: modelData
                                cell: cellComponent
                            }
                        }
                    }

                    Repeater {
                        model: rowItem.paged ? 1 : 0

                        delegate: CarouselRow {
                            id: carousel
                            objectName: "carousel"
                            y: 9
                            width: rowBody.width
                            height: rowItem.gridHeight + 14
                            pageCount: rowItem.pageCount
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
                                        units: rowItem.units
                                        page: rowItem.modelData.pages[pageSlot.index]
                                        cell: cellComponent
                                    }
                                }
                            }
                        }
                    }
                    // The carousel switch of a card row, while editing.
                    Rectangle {
                        objectName: "carouselToggle"
                        visible: rowItem.editor.editing && !rowItem.band
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.top: parent.top
                        height: 14
                        width: toggleLabel.implicitWidth + 10
                        radius: 7
                        color: Qt.rgba(1, 1, 1, rowItem.carousel ? 0.22 : 0.1)
                        Accessible.role: Accessible.Button
                        Accessible.name: toggleLabel.text
                        Accessible.description: rowItem.carousel ? qsTr("On") : qsTr("Off")
                        Accessible.onPressAction: rowItem.editor.toggleCarousel(rowItem.rowId)

                        Row {
                            id: toggleLabel
                            readonly property string text: rowItem.carousel ? qsTr("Carousel on") : qsTr("Carousel")
                            anchors.centerIn: parent
                            spacing: 3
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: rowItem.carousel ? "rectangle.stack.fill" : "rectangle.stack"
                                size: 7
                                color: "white"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: toggleLabel.text
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 7
                                font.weight: Font.DemiBold
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: rowItem.editor.toggleCarousel(rowItem.rowId)
                            ToolTip.visible: containsMouse
                            ToolTip.text: rowItem.carousel ? qsTr("Show this row as plain rows")
                                                                     : qsTr("Page this row, three columns at a time")
                            hoverEnabled: true
                        }
                    }

                    RowHandle {
                        visible: rowItem.editor.editing
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        controller: rowItem.editor
                        rowId: rowItem.rowId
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
