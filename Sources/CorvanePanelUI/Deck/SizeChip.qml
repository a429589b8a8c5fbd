pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// A small capsule showing a size ("2×1", "Standard") that opens a menu of sizes below it.
// Choosing one tells its index, then closes the menu. Titles of one menu must differ.
Item {
    id: chip

    // The size in use and the sizes offered.
    property deckSizeMenu menu
    readonly property string title: chip.menu.title
    // The tooltip: "Card size" for cards, "Band size" for bands.
    property string help
    // The spoken name; the title when empty.
    property string accessibleName
    property bool open: false
    readonly property bool hovering: hover.hovered

    // The size at `index` of the menu was chosen.
    signal chosen(int index)

    function choose(index: int) {
        if (index >= 0 && index < chip.menu.choices.length)
            chosen(index)
        open = false
    }

    implicitWidth: label.implicitWidth + 7 + 6
    implicitHeight: 20

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName.length > 0 ? accessibleName : title
    Accessible.onPressAction: chip.open = true

    Rectangle {
        id: capsule

        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, chip.hovering || chip.open ? 0.85 : 0.7)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, chip.hovering || chip.open ? 0.35 : 0.22)

        Behavior on color {
            enabled: !chip.open
            ColorAnimation {
                duration: DeckEditMotion.fade.duration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: DeckEditMotion.fadeCurve
            }
        }
    }

    Row {
        id: label

        x: 7
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3

        Text {
            objectName: "sizeChipTitle"
            text: chip.title
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 9
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
        Symbol {
            name: "chevron.down"
            size: 7
            font.weight: Font.DemiBold
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: chip.open = true
    }

    ToolTip.visible: hover.hovered && !open && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: help

    onOpenChanged: open ? sizePopup.open() : sizePopup.close()

    Popup {
        id: sizePopup

        objectName: "sizeMenu"
        y: chip.height + 4
        padding: 6
        onClosed: chip.open = false

        background: Rectangle {
            radius: 8
            color: Qt.rgba(0.1, 0.1, 0.1, 0.96)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.14)
        }

        Column {
            spacing: 2

            Repeater {
                model: chip.menu.choices

                delegate: Rectangle {
                    id: entry

                    required property deckSizeChoice modelData
                    required property int index

                    objectName: "sizeOption_" + modelData.title
                    width: Math.max(110, entryTitle.implicitWidth + 12 + check.implicitWidth + 16)
                    height: 24
                    radius: 5
                    color: modelData.selected ? Qt.alpha(Appearance.deckAccentDark, 0.12) : "transparent"

                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.title
                    Accessible.checkable: true
                    Accessible.checked: modelData.selected
                    Accessible.onPressAction: chip.choose(index)

                    Text {
                        id: entryTitle

                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.title
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 11
                    }
                    Symbol {
                        id: check

                        objectName: "checkmark"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        visible: entry.modelData.selected
                        name: "checkmark"
                        size: 11
                        color: Appearance.deckAccentDark
                    }
                    TapHandler {
                        onTapped: chip.choose(entry.index)
                    }
                }
            }
        }
    }
}
