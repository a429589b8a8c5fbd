import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One saved link of the shortcuts band: its page picture (or a tinted stand-in with the site's
// icon), its title and host. A click opens it; the menu opens, copies, renames and removes it;
// renaming happens in a small popover. Every action goes to the band as a signal.
Item {
    id: tile

    property url link
    property string title
    /// The cached page picture, a local file; empty for none.
    property url previewImage
    property color accent: "hotpink"
    /// Just added: the accent ring and glow show.
    property bool isNew: false
    readonly property bool hovering: hover.hovered
    readonly property bool renaming: renamePopup.opened
    readonly property string host: LinkBandLogic.host(link)

    signal openRequested()
    signal copyRequested()
    signal removeRequested()
    /// The draft as typed; a blank one restores the automatic title.
    signal renameRequested(string title)
    signal editingChanged(bool editing)

    function beginRename() {
        renameField.text = tile.title
        renamePopup.open()
    }
    function commitRename() {
        tile.renameRequested(renameField.text)
        renamePopup.close()
    }

    width: 156
    height: 62
    // A tile whose link goes elsewhere while it is renamed takes its popover along, and with it
    // the hold on the panel.
    Component.onDestruction: {
        if (renamePopup.opened)
            tile.editingChanged(false)
    }
    // Grows on hover with the hover ease-out and shrinks while pressed on the press spring;
    // neither under reduce motion.
    scale: hoverGrowth.value * pressShrink.value

    DeckFollower {
        id: hoverGrowth
        objectName: "hoverGrowth"
        target: tile.hovering && !Motion.reduce ? 1.025 : 1
        animation: DeckMotion.hover
        instant: Motion.reduce
        active: tile.visible
    }
    DeckFollower {
        id: pressShrink
        objectName: "pressShrink"
        target: press.pressed && !Motion.reduce ? DeckMotion.pressScale : 1
        animation: DeckMotion.press
        instant: Motion.reduce
        active: tile.visible
    }

    Accessible.role: Accessible.Button
    Accessible.name: LinkBandLogic.accessibleName(title, link)
    Accessible.onPressAction: tile.openRequested()
    ToolTip.visible: hovering && !renaming
    ToolTip.text: LinkBandLogic.toolTip(title, link)
    ToolTip.delay: 600

    // The glow: the accent while new, a soft drop shadow while hovered.
    Rectangle {
        objectName: "tileGlow"
        anchors.fill: face
        anchors.margins: tile.isNew ? -4 : -2
        anchors.topMargin: tile.isNew ? -4 : 1
        anchors.bottomMargin: tile.isNew ? -4 : -5
        radius: 14
        color: tile.isNew ? Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.35) : Qt.rgba(0, 0, 0, 0.4)
        opacity: tile.isNew || tile.hovering ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
    }

    Item {
        id: face
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.05)
        }

        // The stand-in picture: the accent fading to white, the site's icon at the top right.
        Rectangle {
            objectName: "tileFallback"
            anchors.fill: parent
            radius: 12
            visible: !hero.loaded
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.28) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.04) }
            }
            SiteIcon {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                link: tile.link
                size: 26
                opacity: 0.5
            }
        }
        RoundedImage {
            id: hero
            objectName: "tileHero"
            anchors.fill: parent
            radius: 12
            crop: true
            source: tile.previewImage
            visible: loaded
            opacity: tile.hovering ? 1 : 0.92
        }
        // The scrim that keeps the caption readable over any picture.
        Rectangle {
            anchors.fill: parent
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.05) }
                GradientStop { position: 0.5; color: Qt.rgba(0, 0, 0, 0.55) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.88) }
            }
        }

        // Caption: icon badge, title over host, and the open badge while hovered.
        Row {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 7
            anchors.rightMargin: 7
            anchors.bottomMargin: 6
            spacing: 6

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 21
                height: 21
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.35)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.18)
                SiteIcon {
                    anchors.centerIn: parent
                    link: tile.link
                    size: 15
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 21 - openBadge.width - 2 * parent.spacing
                Text {
                    objectName: "tileTitle"
                    width: parent.width
                    text: tile.title
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: "white"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    objectName: "tileHost"
                    width: parent.width
                    text: tile.host
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.6)
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
            }
            Rectangle {
                id: openBadge
                objectName: "tileOpenBadge"
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 15
                radius: 7.5
                color: Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.9)
                opacity: tile.hovering ? 1 : 0
                Symbol {
                    anchors.centerIn: parent
                    name: "arrow.up.right"
                    size: 7
                    color: "white"
                }
            }
        }

        // The outline, in the accent while hovered.
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: tile.hovering ? Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.7)
                                        : Qt.rgba(1, 1, 1, 0.18)
        }
        // The just-added ring.
        Rectangle {
            objectName: "tileNewRing"
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.width: 2
            border.color: tile.accent
            opacity: tile.isNew ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
        }
    }

    HoverHandler { id: hover }
    MouseArea {
        id: press
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                menu.popup()
            else
                tile.openRequested()
        }
        onPressAndHold: menu.popup()
    }

    // Dragged out, the tile carries its link.
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.mimeData: ({ "text/uri-list": LinkBandLogic.text(tile.link), "text/plain": LinkBandLogic.text(tile.link) })
    DragHandler {
        target: null
        onActiveChanged: tile.Drag.active = active
    }

    Menu {
        id: menu
        objectName: "tileMenu"
        MenuItem { objectName: "tileMenuOpen"; text: qsTr("Open"); onTriggered: tile.openRequested() }
        MenuItem { objectName: "tileMenuCopy"; text: qsTr("Copy link"); onTriggered: tile.copyRequested() }
        MenuItem { objectName: "tileMenuRename"; text: qsTr("Rename…"); onTriggered: tile.beginRename() }
        MenuItem { objectName: "tileMenuRemove"; text: qsTr("Remove"); onTriggered: tile.removeRequested() }
    }

    Popup {
        id: renamePopup
        objectName: "tileRename"
        y: tile.height + 4
        width: 230
        padding: 12
        onOpenedChanged: tile.editingChanged(opened)
        background: Rectangle {
            radius: 10
            color: Qt.rgba(0.12, 0.12, 0.13, 1)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.12)
        }
        Column {
            spacing: 8
            Text {
                text: qsTr("Rename link")
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: "white"
            }
            TextField {
                id: renameField
                objectName: "tileRenameField"
                width: 206
                placeholderText: qsTr("Custom title")
                onAccepted: tile.commitRename()
            }
            Text {
                text: qsTr("Blank restores the automatic title.")
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            Item {
                width: 206
                height: save.implicitHeight
                Button {
                    id: save
                    objectName: "tileRenameSave"
                    anchors.right: parent.right
                    text: qsTr("Save")
                    highlighted: true
                    onClicked: tile.commitRename()
                }
            }
        }
    }
}
