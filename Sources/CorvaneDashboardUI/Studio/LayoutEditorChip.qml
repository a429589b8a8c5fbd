pragma ComponentBehavior: Bound

import QtQml
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A card in the layout editor's miniature: its symbol, title and size, an options menu (also on
// a right click) with the six sizes and four moves, and a drag handle for the whole chip. A card
// dropped on it takes its place in its row.
Item {
    id: chip

    // One chip of DeckLayoutEditorFigures.rows.
    required property notchPreviewTile placement
    required property DeckLayoutEditorFigures figures
    required property LayoutEditorGlide glide

    // The chip is dragged to `scenePoint`, or its drag ended.
    signal dragMoved(string module, string title, point scenePoint)
    signal dragEnded()
    readonly property string module: placement.module
    readonly property string sizeLabel: placement.width + "×" + placement.height

    objectName: "chip_" + module
    Accessible.role: Accessible.Button
    Accessible.name: placement.title

    // After a drop the chip comes from where its card was drawn before, on the drop's spring.
    function glideBy(dx: real, dy: real) {
        glideOffset.glideBy(dx, dy)
    }
    readonly property bool gliding: glideOffset.gliding
    transform: LayoutEditorGlideOffset {
        id: glideOffset
        glide: chip.glide
        active: chip.visible
    }
    Component.onCompleted: chip.glide.enroll(chip, chip.module)
    Component.onDestruction: chip.glide.withdraw(chip)

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.10)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.15)
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 2

        Symbol {
            name: chip.placement.symbol
            size: 11
            color: "white"
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            text: chip.placement.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            font: DashboardFonts.caption2
            color: "white"
            Layout.fillWidth: true
        }
        Text {
            objectName: "sizeLabel"
            text: chip.sizeLabel
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.family: "monospace"
            font.pixelSize: DashboardFonts.caption2.pixelSize
            color: Qt.rgba(1, 1, 1, 0.55)
            Layout.fillWidth: true
        }
    }

    AbstractButton {
        objectName: "chipOptions"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 18
        height: 16
        hoverEnabled: true
        Accessible.name: chip.placement.title + qsTr(" options")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Size and position")
        ToolTip.delay: 600
        contentItem: Symbol {
            name: "ellipsis"
            size: 9
            color: "white"
        }
        onClicked: options.popup()
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: options.popup()
    }

    DragHandler {
        id: drag

        target: null
        onActiveChanged: if (!active) chip.dragEnded()
        onCentroidChanged: if (active) chip.dragMoved(chip.module, chip.placement.title, centroid.scenePosition)
    }

    DropArea {
        anchors.fill: parent
        keys: ["text/plain"]
        onDropped: drop => { drop.accepted = chip.figures.dropOnChip(drop.hasText ? drop.text : chip.figures.draggedText, chip.module) }
    }

    Menu {
        id: options

        objectName: "chipMenu"

        MenuSeparator {
            contentItem: Text {
                text: qsTr("Size")
                textFormat: Text.PlainText
                font: DashboardFonts.caption
            }
        }
        // The linter has no description of Instantiator here; the menu items are typed below.
        // qmllint disable
        Instantiator {
            model: options.visible ? chip.figures.sizeOptions(chip.module) : []
            onObjectAdded: (index, object) => options.insertItem(index + 1, object as MenuItem)
            onObjectRemoved: (index, object) => options.removeItem(object as MenuItem)

            MenuItem {
                required property layoutEditorSizeOption modelData

                text: modelData.label
                checkable: true
                checked: modelData.current
                onTriggered: chip.figures.resize(chip.module, modelData.width, modelData.height)
            }
        }
        // qmllint enable
        MenuSeparator {
            contentItem: Text {
                text: qsTr("Move")
                textFormat: Text.PlainText
                font: DashboardFonts.caption
            }
        }
        MenuItem {
            text: qsTr("Move left")
            onTriggered: chip.figures.nudge(chip.module, -1)
        }
        MenuItem {
            text: qsTr("Move right")
            onTriggered: chip.figures.nudge(chip.module, 1)
        }
        MenuItem {
            text: qsTr("Move to previous row")
            onTriggered: chip.figures.moveAcrossRows(chip.module, -1)
        }
        MenuItem {
            text: qsTr("Move to next row")
            onTriggered: chip.figures.moveAcrossRows(chip.module, 1)
        }
    }
}
