import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The deck: the user's rows of cards on the three-column grid, full-width bands and paged
// carousel rows, with the in-place editor while the model is in edit mode. Every card is a
// ModuleCard over `features`; the layout comes from `target`, and all drags go through the one
// deck-wide input item.
// Qt 6.4's Loader creates no bound components, so the rows' delegates reach the deck and
// their cells unqualified.
// qmllint disable unqualified
DeckInputItem {
    id: deck

    // The model's feature states, handed on to the cards and bands.
    required property FeatureStates features
    // The model as the editor sees it.
    property DeckLayoutTarget target: null
    // Passed through to the camera and Quran cards and to the bands.
    property var namespace
    signal openDashboard()
    signal pdfDocumentOpened()

    readonly property alias editController: editController
    readonly property alias registry: frameRegistry
    // Where the panel must leave drags to the deck, in global coordinates.
    readonly property var noSwipeFrames: frameRegistry.noSwipeFrames
    readonly property bool editing: editController.editing
    // Shared with the camera card: its mirror preview runs.
    property bool cameraPreview: false
    // The camera card's enlarged form, kept in the model.
    readonly property bool cameraExpanded: features.deck.cameraPreviewExpanded
    // The enlarged camera takes its row alone outside edit mode.
    readonly property bool cameraAlone: cameraExpanded && !editing
    // Where the camera's cell sits in its row: the enlarged card grows from there and shrinks
    // back into it.
    property rect cameraCellFrame
    // While the camera card changes form on its spring, the card over its row draws it from its
    // cell's frame to the row's, and the cell in the grid stands empty.
    readonly property bool cameraMorphsOverRow: cameraMorph.running && !Motion.reduce
    readonly property bool quranExpanded: features.deck.quranExpanded
    // How far the open reader covers the Quran card, 0 to 1; the view that shows the reader
    // drives it while the reader grows from the card.
    property real quranReaderShown: quranExpanded ? 1 : 0
    // The Quran card's cell, where the reader grows from.
    property Item quranCell: null
    // The card modules the deck shows, to notice the camera or the Quran leaving.
    readonly property var cardModules: {
        const modules = []
        for (const row of editController.rows) {
            if (!row.band)
                modules.push(...row.modules)
        }
        return modules
    }
    readonly property real unit: 113
    readonly property real gap: 6

    function setCameraExpanded(expanded: bool) {
        if (features.deck.cameraPreviewExpanded !== expanded)
            features.deck.cameraPreviewExpanded = expanded
    }

    // Switches a module off once its cell has faded out.
    function removeModule(module: string) {
        if (target)
            target.removeModule(module)
    }

    onCardModulesChanged: {
        if (!cardModules.includes("camera")) {
            setCameraExpanded(false)
            cameraPreview = false
        }
        if (!cardModules.includes("quran") && quranExpanded)
            features.deck.quranExpanded = false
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

        property string module
        property Item cell: null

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
            onTriggered: {
                const cell = layoutMenu.cell
                if (cell && typeof cell.animateOut === "function")
                    cell.animateOut()
                else
                    deck.removeModule(layoutMenu.module)
            }
        }
    }
    function openLayoutMenu(cell: Item, module: string, x: real, y: real) {
        layoutMenu.module = module
        layoutMenu.cell = cell
        layoutMenu.popup(cell, x, y)
    }

    component Cell: Item {
        id: cell

        required property var modelData
        // The deck's editor, read once for the cell's own bindings.
        readonly property DeckEditController editor: editController
        readonly property string module: modelData.module
        readonly property bool moving: cell.editor.liftedModule === module
        readonly property bool lifted: moving || cell.editor.resizingModule === module
        property bool removing: false

        function animateOut() {
            removing = true
            leave.restart()
        }
        // The row's body, handed down by the grid page.
        property Item rowFrame: null
        function reportCameraFrame() {
            if (module === "camera" && rowFrame)
                deck.cameraCellFrame = mapToItem(rowFrame, 0, 0, width, height)
        }
        Component.onCompleted: if (module === "quran") deck.quranCell = cell
        Component.onDestruction: if (deck.quranCell === cell) deck.quranCell = null
        onRowFrameChanged: reportCameraFrame()
        onXChanged: reportCameraFrame()
        onYChanged: reportCameraFrame()
        onWidthChanged: reportCameraFrame()
        onHeightChanged: reportCameraFrame()

        objectName: "cell_" + module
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
        GridSlotKey.width: modelData.width
        GridSlotKey.height: modelData.height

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
            key: cell.module
        }

        Item {
            id: face

            objectName: "face"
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

            ModuleCard {
                id: card
                objectName: "card_" + cell.module
                anchors.fill: parent
                module: cell.module
                features: deck.features
                namespace: deck.namespace
                // The open reader stands in for the Quran card; the card over the camera's row
                // draws the camera while it changes form.
                opacity: cell.module === "quran" ? 1 - Math.max(0, Math.min(1, deck.quranReaderShown))
                       : cell.module === "camera" && deck.cameraMorphsOverRow ? 0 : 1
                enabled: !cell.editor.editing
                cameraExpanded: deck.cameraExpanded
                cameraPreview: deck.cameraPreview
                // The grid draws the camera collapsed; the enlarged card stands over its row.
                cameraExpansion: deck.cameraExpanded && !deck.cameraAlone && !cameraMorph.running ? 1 : 0
                onCameraExpandedChanged: deck.setCameraExpanded(cameraExpanded)
                onCameraPreviewChanged: deck.cameraPreview = cameraPreview
                onOpenDashboard: deck.openDashboard()
            }
            HoverHandler {
                id: cardHover
            }
            CardGrip {
                visible: !cell.editor.editing
                shown: cardHover.hovered || cell.lifted
                frames: frameRegistry
            }
            // Made only while editing: a browsing deck does not pay for every card's controls.
            Loader {
                anchors.fill: parent
                active: cell.editor.editing
                sourceComponent: EditCardOverlay {
                    size: cell.modelData
                    presets: editController.sizePresets
                    lifted: cell.lifted
                    onPickSize: (width, height) => editController.pickSize(cell.module, width, height)
                }
            }
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: (point) => deck.openLayoutMenu(cell, cell.module, point.position.x, point.position.y)
            }
        }
    }

    component GridPage: CardGridLayout {
        id: grid

        property var placements: []
        property int pageIndex: 0
        // The row's body, in whose coordinates the camera's cell reports its place.
        property Item rowFrame: null

        Repeater {
            model: grid.placements
            delegate: Cell {
                rowFrame: grid.rowFrame
            }
        }
    }

    Column {
        id: column

        width: parent.width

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

                required property var modelData
                required property int index
                // The deck's editor and the camera card's change of form, read once for the
                // row's own bindings.
                readonly property DeckEditController editor: editController
                readonly property DeckFollower morph: cameraMorph
                readonly property string rowId: modelData.id
                readonly property bool carousel: modelData.carousel
                readonly property bool band: modelData.band
                readonly property bool dragged: rowItem.editor.draggingRow === rowItem.rowId
                readonly property var pages: band ? [] : modelData.pages
                readonly property int units: modelData.units
                readonly property real gridHeight: deck.unit * units + deck.gap * (units - 1)
                readonly property bool holdsCamera: !band && modelData.modules.includes("camera")
                readonly property bool cameraAlone: holdsCamera && deck.cameraAlone
                // While the camera card changes form, both its row's grid and the enlarged card
                // are drawn; at rest only one of them. The card covers the row once it has grown
                // all the way, not merely once it is asked to.
                readonly property bool cameraMorphing: holdsCamera && rowItem.morph.running
                readonly property bool cameraCovers: cameraAlone && !cameraMorphing && rowItem.morph.value === 1
                readonly property bool paged: !band && !cameraCovers && !rowItem.editor.editing && carousel && pages.length > 1
                property bool removing: false
                // The band's height as its view gives it: its chosen step, the lyrics focus, an
                // open PDF, or the empty state of a band with nothing set up yet.
                // The loader's item is the band's own wrapper, whose type the linter cannot name.
                // qmllint disable type
                readonly property real bandHeight: band && bandLoader.item ? bandLoader.item.bandHeight : 0
                // qmllint enable type

                function animateOut() {
                    removing = true
                    bandLeave.restart()
                }

                // The row's height with its grid, and with the enlarged camera alone; between
                // the two it follows the camera card's change of form.
                readonly property real gridRowHeight: paged ? gridHeight + 14 + 18 : stack.height + 18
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
                    ScriptAction { script: deck.removeModule(rowItem.modelData.module) }
                }

                Item {
                    id: rowBody
                    width: parent.width
                    height: parent.height
                    transform: Translate {
                        y: rowItem.dragged ? rowItem.editor.rowOffset : 0
                    }

                    // A band row.
                    Loader {
                        id: bandLoader
                        anchors.fill: parent
                        active: rowItem.band
                        sourceComponent: Item {
                            readonly property real bandHeight: bandViewItem.bandHeight
                            BandView {
                                id: bandViewItem
                                objectName: "band_" + rowItem.modelData.module
                                anchors.fill: parent
                                module: rowItem.modelData.module
                                features: deck.features
                                chosenHeight: rowItem.modelData.bandSteps >= 2 ? rowItem.modelData.bandHeight : undefined
                                enabled: !deck.editing
                                onPdfDocumentOpened: deck.pdfDocumentOpened()
                            }
                            HoverHandler {
                                id: bandHover
                            }
                            TapHandler {
                                acceptedButtons: Qt.RightButton
                                onTapped: (point) => deck.openLayoutMenu(rowItem, rowItem.modelData.module,
                                                                         point.position.x, point.position.y)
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
                                readonly property var titles: [qsTr("Slim"), qsTr("Standard"), qsTr("Tall")]
                                title: titles[Math.min(rowItem.modelData.bandStep, 2)]
                                help: qsTr("Band size")
                                options: {
                                    const list = []
                                    const module = rowItem.modelData.module
                                    for (let i = 0; i < rowItem.modelData.bandSteps; ++i) {
                                        const step = i
                                        list.push({ title: titles[Math.min(i, 2)], selected: i === rowItem.modelData.bandStep,
                                                    action: () => editController.pickBandStep(module, step) })
                                    }
                                    return list
                                }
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
                    Loader {
                        id: expandedCamera
                        readonly property rect from: deck.cameraCellFrame.width > 0 ? deck.cameraCellFrame
                                                                                       : Qt.rect(10, 9, fullWidth, fullHeight)
                        readonly property real grown: rowItem.morph.value
                        readonly property real shown: Math.max(0, Math.min(1, grown))
                        readonly property real fullWidth: parent.width - 20
                        readonly property real fullHeight: 2 * deck.unit + deck.gap
                        x: Motion.reduce ? 10 : from.x + (10 - from.x) * grown
                        y: Motion.reduce ? 9 : from.y + (9 - from.y) * grown
                        width: Motion.reduce ? fullWidth : from.width + (fullWidth - from.width) * grown
                        height: Motion.reduce ? parent.height - 18 : from.height + (fullHeight - from.height) * grown
                        opacity: Motion.reduce ? shown : 1
                        active: rowItem.cameraAlone || rowItem.cameraMorphing
                        sourceComponent: ModuleCard {
                            objectName: "expandedCamera"
                            module: "camera"
                            features: deck.features
                            namespace: deck.namespace
                            cameraExpanded: deck.cameraExpanded
                            cameraPreview: deck.cameraPreview
                            onCameraExpandedChanged: deck.setCameraExpanded(cameraExpanded)
                            onCameraPreviewChanged: deck.cameraPreview = cameraPreview
                        }
                    }
                    Binding {
                        target: expandedCamera.item
                        property: "cameraExpansion"
                        value: Motion.reduce ? 1 : expandedCamera.shown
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
                            model: stack.visible ? rowItem.pages : []

                            delegate: GridPage {
                                required property var modelData
                                required property int index

                                visible: index === 0 || deck.editing
                                width: stack.width
                                height: rowItem.gridHeight
                                units: rowItem.units
                                placements: modelData
                                pageIndex: index
                                rowFrame: rowBody
                            }
                        }
                    }

                    Loader {
                        y: 9
                        width: parent.width
                        height: rowItem.gridHeight + 14
                        active: rowItem.paged

                        sourceComponent: CarouselRow {
                            objectName: "carousel"
                            pageCount: rowItem.pages.length
                            frames: frameRegistry
                            page: Component {
                                GridPage {
                                    units: rowItem.units
                                    placements: rowItem.pages[pageIndex] ?? []
                                    rowFrame: rowBody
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
            dragging: editController.liftedModule !== ""
            frame: frameRegistry.newRowFrame
            frames: frameRegistry
        }
    }
}
