pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The Dashboard's deck layout editor: the layout the panel draws as a dark miniature, one line
// per row, where cards are dragged between rows or into a new row, resized and moved from their
// menus, rows reordered, a band's height and a row's paging chosen. Every change goes straight
// to the deck layout feature's operations, so the panel follows; "Edit in notch" hands over to the
// panel's own editor and "Reset" asks before it rebuilds the layout.
ColumnLayout {
    id: editor

    // The panel that "Edit in Notch" expands.
    required property PanelPresentationFeature panelPresentation
    // The layout and its operations.
    required property DeckLayoutFeature deckLayout
    // True while the reset confirmation is open.
    property bool confirmsReset: false
    property bool dark: Appearance.dashboardDark
    readonly property alias figures: figures

    spacing: 10

    DeckLayoutEditorFigures {
        id: figures
        panel: editor.panelPresentation
        layout: editor.deckLayout
    }
    LayoutEditorGlide {
        id: glide
        objectName: "layoutGlide"
        root: editor
        instant: Motion.reduce
    }

    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: qsTr("Notch layout")
                textFormat: Text.PlainText
                font: DashboardFonts.headline
                color: DashboardSurfaceStyle.textColor(editor.dark, 0)
            }
            Text {
                text: qsTr("Drag cards between rows. Use ⋯ or right-click for size and moves. Changes show in the notch right away.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.callout
                color: DashboardSurfaceStyle.textColor(editor.dark, 1)
                Layout.fillWidth: true
            }
        }
        DashboardButton {
            objectName: "editInNotchButton"
            text: qsTr("Edit in notch")
            symbol: "rectangle.and.pencil.and.ellipsis"
            dark: editor.dark
            onClicked: figures.editInNotch()
        }
        DashboardButton {
            objectName: "resetLayoutButton"
            text: qsTr("Reset")
            symbol: "arrow.counterclockwise"
            dark: editor.dark
            onClicked: editor.confirmsReset = true
        }
    }

    Text {
        objectName: "emptyLayout"
        visible: figures.empty
        text: qsTr("Show an extension to start arranging the notch.")
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(editor.dark, 1)
        Layout.fillWidth: true
        Layout.minimumHeight: 60
    }

    // The rows box, always dark.
    Rectangle {
        objectName: "rowsBox"
        visible: !figures.empty
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.85)
        implicitHeight: rowsColumn.implicitHeight + 20
        Layout.fillWidth: true

        ColumnLayout {
            id: rowsColumn

            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6

            Repeater {
                model: figures.rows

                LayoutEditorRow {
                    required property layoutEditorRowFigures modelData

                    row: modelData
                    figures: figures
                    glide: glide
                    Layout.fillWidth: true
                    onChipDragMoved: (module, title, scenePoint) => editor.dragMoved(module, title, scenePoint)
                    onChipDragEnded: editor.dragEnded()
                }
            }

            LayoutEditorNewRowZone {
                objectName: "newRowZone"
                figures: figures
                Layout.fillWidth: true
            }
        }
    }

    // The card under the pointer while one is dragged.
    Rectangle {
        id: dragProxy

        objectName: "dragProxy"
        parent: editor
        visible: Drag.active
        z: 10
        width: proxyLabel.implicitWidth + 12
        height: proxyLabel.implicitHeight + 12
        radius: height / 2
        color: Qt.rgba(0.2, 0.2, 0.2, 0.92)
        Drag.keys: ["text/plain"]
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2

        Text {
            id: proxyLabel
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font: DashboardFonts.caption
            color: "white"
        }
    }

    // A chip starts, moves or ends its drag.
    function dragMoved(module: string, title: string, scenePoint: point) {
        if (figures.draggedText.length === 0) {
            figures.draggedText = module
            proxyLabel.text = title
            dragProxy.Drag.active = true
        }
        const local = editor.mapFromItem(null, scenePoint.x, scenePoint.y)
        dragProxy.x = local.x - dragProxy.width / 2
        dragProxy.y = local.y - dragProxy.height / 2
    }
    function dragEnded() {
        if (figures.draggedText.length === 0)
            return
        // A drop moves the cards on a spring: each chip glides from where it was drawn.
        glide.capture()
        dragProxy.Drag.drop()
        dragProxy.Drag.active = false
        figures.draggedText = ""
    }

    Dialog {
        id: confirmation

        objectName: "resetLayoutConfirmation"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: 380
        visible: editor.confirmsReset
        title: qsTr("Reset the notch layout?")
        onClosed: editor.confirmsReset = false

        contentItem: Text {
            text: qsTr("Cards go back to one row and sizes go back to default. Which extensions are shown doesn't change.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.body
        }
        footer: DialogButtonBox {
            DashboardButton {
                objectName: "confirmResetLayout"
                text: qsTr("Reset layout")
                accent: "#FF453A"
                prominent: true
                onClicked: {
                    figures.reset()
                    confirmation.close()
                }
            }
            DashboardButton {
                objectName: "cancelResetLayout"
                text: qsTr("Cancel")
                onClicked: confirmation.close()
            }
        }
    }
}
