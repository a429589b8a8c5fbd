pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The file shelf: files dropped on the card, newest first, as many rows as fit, to open, show
// in the file manager, copy, drag out again or remove. Click selects one file, Ctrl-click adds
// or takes out one more; a row's menu acts on the selection when the row is in it. The card
// keeps only its view state: the drag over it, the selection, the row under the pointer and
// the file just added. The shelf itself is the feature's: the card reads its state and calls it.
Item {
    id: card
    objectName: "ShelfCard"

    required property FileShelfFeature fileShelf
    property color accent: "teal"

    readonly property int count: fileShelf.state.shelfItems.length
    readonly property bool targeted: dropArea.containsDrag
    readonly property int rows: ShelfCardLogic.rows(height)
    // The rows shown, the selection, the row menu's targets and the files that arrive.
    readonly property ShelfCardViewState view: ShelfCardViewState {
        shelf: card.fileShelf
        rows: card.rows
        onArrived: file => {
            card.justAdded = file
            clearHighlight.createObject(card, { file: file })
        }
    }
    property url hoveredItem
    property url justAdded
    readonly property color tint: targeted ? "white" : accent

    function click(url: url, toggle: bool) {
        view.click(url, toggle)
    }
    function clearAll() {
        fileShelf.clearShelf()
        view.clearSelection()
    }

    implicitWidth: 160
    implicitHeight: 120

    // Each addition keeps its outline 1.4 seconds, unless a newer one took it.
    Component {
        id: clearHighlight
        Timer {
            property url file
            running: true
            interval: 1400
            onTriggered: {
                if (ShelfCardLogic.same(card.justAdded, file))
                    card.justAdded = ""
                destroy()
            }
        }
    }

    // The drop surface: tinted while a drag is over the card.
    Rectangle {
        anchors.fill: parent
        radius: 9
        color: card.targeted ? Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.16) : "transparent"
        Behavior on color { enabled: !Motion.reduce; ColorAnimation { duration: DeckMotion.hover.duration } }
    }
    DashedOutline {
        objectName: "shelfOutline"
        anchors.fill: parent
        radius: 9
        dash: 3
        gap: 3
        lineWidth: card.targeted ? 1.5 : 1
        color: card.targeted ? card.accent : Qt.rgba(1, 1, 1, 0.1)
    }

    Column {
        id: column
        anchors.fill: parent
        spacing: 4

        DeckCardHeader {
            id: header
            width: parent.width
            symbol: "tray.full"
            title: qsTr("FILE SHELF")
            tint: card.tint
            Text {
                objectName: "shelfCount"
                text: ShelfCardLogic.countText(card.count, card.fileShelf.state.shelfLimit)
                textFormat: Text.PlainText
                font: header.font
                color: card.tint
            }
        }

        // The drop prompt of the empty shelf.
        Item {
            objectName: "shelfEmpty"
            visible: card.count === 0
            width: parent.width
            height: parent.height - header.height - column.spacing
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 3
                Symbol {
                    objectName: "shelfEmptySymbol"
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: card.targeted ? "tray.and.arrow.down.fill" : "arrow.down.doc"
                    size: 14
                    color: card.targeted ? "white" : Qt.rgba(1, 1, 1, 0.55)
                }
                Text {
                    objectName: "shelfPrompt"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: card.targeted ? qsTr("Release to keep") : qsTr("Drop files to keep them handy")
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    font.bold: true
                    color: card.targeted ? "white" : Qt.rgba(1, 1, 1, 0.55)
                    wrapMode: Text.Wrap
                }
            }
        }

        // The newest files, as many as fit.
        Column {
            id: list
            objectName: "shelfList"
            visible: card.count > 0
            width: parent.width
            spacing: 2
            Repeater {
                model: card.view.shownItems
                delegate: ShelfRow {}
            }
        }
    }

    // Footer: the selection count or the hidden entries, and the clear button.
    Item {
        objectName: "shelfFooter"
        visible: card.count > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 16
        Text {
            objectName: "shelfFooterText"
            anchors.verticalCenter: parent.verticalCenter
            text: ShelfCardLogic.footerText(card.count, card.rows, card.view.selectionCount)
            textFormat: Text.PlainText
            font.pixelSize: 7
            font.family: "monospace"
            font.weight: card.view.selectionCount >= 2 ? Font.DemiBold : Font.Normal
            color: card.view.selectionCount >= 2 ? card.accent : Qt.rgba(1, 1, 1, 0.35)
        }
        ChipButton {
            objectName: "shelfClear"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            tint: card.accent
            symbol: "trash"
            accessibleName: qsTr("Clear shelf")
            toolTip: qsTr("Clear shelf")
            onClicked: clearDialog.open()
        }
    }

    component ShelfRow: Rectangle {
        id: row
        required property url modelData
        // Read again whenever the selection changes.
        readonly property bool selected: card.view.selectionCount > 0 && card.view.isSelected(modelData)
        readonly property bool hovered: ShelfCardLogic.same(card.hoveredItem, modelData)
        objectName: "shelfRow"
        width: list.width
        height: 25
        radius: 7
        color: selected ? Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.2)
                        : Qt.rgba(1, 1, 1, hovered ? 0.08 : 0.045)
        Behavior on color { enabled: !Motion.reduce; ColorAnimation { duration: DeckMotion.hover.duration } }
        Accessible.role: Accessible.ListItem
        Accessible.name: ShelfCardLogic.fileName(modelData)
        ToolTip.visible: hover.hovered
        ToolTip.text: qsTr("Click to select, double-click to open, drag out to move")
        ToolTip.delay: 800

        // Clicks on the row; the row buttons lie above it.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: mouse => {
                if (mouse.button === Qt.RightButton) {
                    card.view.aimMenu(row.modelData)
                    rowMenu.popup()
                } else {
                    card.click(row.modelData, (mouse.modifiers & Qt.ControlModifier) !== 0)
                }
            }
            onDoubleClicked: card.fileShelf.openShelfItem(row.modelData)
        }
        // The just-added outline.
        Rectangle {
            objectName: "shelfRowOutline"
            anchors.fill: parent
            radius: 7
            color: "transparent"
            border.width: 1
            border.color: card.accent
            opacity: ShelfCardLogic.same(card.justAdded, row.modelData) ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
        }
        Row {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Rectangle {
                width: 21
                height: 21
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.07)
                // The desktop's icon for the file's kind; the symbol where the theme has none.
                Image {
                    id: fileIcon
                    objectName: "shelfRowIcon"
                    anchors.centerIn: parent
                    width: 15
                    height: 15
                    source: ShelfFileIcons.source(row.modelData)
                    sourceSize.width: 30
                    sourceSize.height: 30
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    visible: status === Image.Ready
                }
                Symbol {
                    objectName: "shelfRowSymbol"
                    anchors.centerIn: parent
                    visible: !fileIcon.visible
                    name: ShelfCardLogic.symbol(row.modelData)
                    size: 13
                    color: Qt.rgba(1, 1, 1, 0.8)
                }
            }
            Text {
                objectName: "shelfRowName"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 21 - 4 - (rowButtons.visible ? rowButtons.width + 4 : 0)
                text: ShelfCardLogic.fileName(row.modelData)
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.weight: Font.DemiBold
                font.family: "monospace"
                color: "white"
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
            Row {
                id: rowButtons
                anchors.verticalCenter: parent.verticalCenter
                visible: row.hovered
                spacing: 0
                ShelfRowButton {
                    objectName: "shelfRowReveal"
                    symbol: "folder"
                    label: qsTr("Show in file manager")
                    onClicked: card.fileShelf.revealShelfItem(row.modelData)
                }
                ShelfRowButton {
                    objectName: "shelfRowRemove"
                    symbol: "xmark"
                    label: qsTr("Remove from shelf")
                    onClicked: card.view.remove(row.modelData)
                }
            }
        }
        HoverHandler {
            id: hover
            onHoveredChanged: {
                if (hovered)
                    card.hoveredItem = row.modelData
                else if (ShelfCardLogic.same(card.hoveredItem, row.modelData))
                    card.hoveredItem = ""
            }
        }
        // Dragged out, the row carries its file.
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.CopyAction | Qt.MoveAction
        Drag.mimeData: ({ "text/uri-list": ShelfCardLogic.text(row.modelData) })
        DragHandler {
            target: null
            onActiveChanged: row.Drag.active = active
        }
    }

    component ShelfRowButton: PressScaleStyle {
        id: button
        property string symbol
        property string label
        signal clicked()
        width: 16
        height: 16
        pressed: area.pressed && area.containsMouse
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: clicked()
        ToolTip.visible: area.containsMouse
        ToolTip.text: label
        ToolTip.delay: 600
        Symbol {
            anchors.centerIn: parent
            name: button.symbol
            size: 7
            color: Qt.rgba(1, 1, 1, 0.55)
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.clicked()
        }
    }

    // The row's menu: on the selection when the row is in it, else on the row alone.
    Menu {
        id: rowMenu
        objectName: "shelfMenu"
        MenuItem {
            objectName: "shelfMenuOpen"
            text: qsTr("Open")
            onTriggered: card.view.openTargets()
        }
        MenuItem {
            objectName: "shelfMenuReveal"
            text: qsTr("Show in file manager")
            onTriggered: card.view.revealTargets()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "shelfMenuCopy"
            text: qsTr("Copy")
            onTriggered: card.view.copyTargets()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "shelfMenuRemove"
            text: qsTr("Remove")
            onTriggered: card.view.removeTargets()
        }
    }

    // The clear confirmation: only "Clear all" changes anything.
    Popup {
        id: clearDialog
        objectName: "shelfClearDialog"
        anchors.centerIn: parent
        modal: true
        padding: 8
        background: Rectangle {
            radius: 9
            color: "#2c2c2e"
            border.width: 0.5
            border.color: Qt.rgba(1, 1, 1, 0.2)
        }
        Column {
            spacing: 6
            Text {
                text: qsTr("Clear the shelf?")
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.bold: true
                color: "white"
            }
            Text {
                text: qsTr("This can't be undone.")
                textFormat: Text.PlainText
                font.pixelSize: 8
                color: Qt.rgba(1, 1, 1, 0.6)
            }
            Row {
                spacing: 6
                ChipButton {
                    objectName: "shelfClearCancel"
                    tint: "white"
                    text: qsTr("Cancel")
                    onClicked: clearDialog.close()
                }
                ChipButton {
                    objectName: "shelfClearAll"
                    tint: "#ff453a"
                    isProminent: true
                    text: qsTr("Clear all")
                    onClicked: {
                        card.clearAll()
                        clearDialog.close()
                    }
                }
            }
        }
    }

    DropArea {
        id: dropArea
        objectName: "shelfDrop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: drop => {
            if (drop.urls.length === 0) {
                drop.accepted = false
                return
            }
            drop.accept(Qt.CopyAction)
            // Each file of the drop goes to the shelf on its own, once however often it is named.
            card.fileShelf.dropShelfFiles(drop.urls)
        }
    }
}
