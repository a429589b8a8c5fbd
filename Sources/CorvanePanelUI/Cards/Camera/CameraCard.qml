pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// A mirror. Collapsed: a header with the camera's status and a strip that shows the camera's
// state or the live mirrored picture; a click on the strip starts the mirror and expands the
// card. Expanded: the large mirror under a dark gradient, with a header row and one control.
// Built without the chrome: both forms draw their own surface. `expanded` and `preview` are
// shared with the deck both ways.
Item {
    id: card

    required property CameraFeature camera
    property color accent: "purple"
    property bool expanded: false
    property bool preview: false
    // How far the card shows its expanded form, 0 to 1. The deck moves it while the card grows
    // or shrinks between its two frames: both forms are then drawn in the card's frame, the one
    // leaving fading out as the other fades in.
    property real expansion: expanded ? 1 : 0
    readonly property real expandedShare: Math.max(0, Math.min(1, expansion))

    readonly property CameraCardModel model: CameraCardModel {
        state: card.camera.state
        preview: card.preview
    }
    readonly property bool ready: model.ready
    readonly property bool live: model.live
    readonly property int picture: model.picture
    readonly property string statusText: model.statusText

    function start() {
        preview = true
        expanded = true
    }
    function collapse() {
        preview = false
        expanded = false
    }
    function stripClicked() {
        switch (model.stripAction) {
        case CameraCardModel.RequestAccess:
            card.camera.requestCameraAccess()
            break
        case CameraCardModel.StartMirror:
            start()
            break
        default:
            break
        }
    }
    function controlClicked() {
        switch (model.control) {
        case CameraCardModel.Stop:
            collapse()
            break
        case CameraCardModel.Start:
            start()
            break
        case CameraCardModel.AllowAccess:
            card.camera.requestCameraAccess()
            break
        default:
            break
        }
    }

    implicitWidth: 150
    implicitHeight: 95

    // The collapsed form: its own faint surface and accent outline, both brightening while
    // the pointer is over it, around the header and the strip.
    Item {
        id: collapsedForm
        objectName: "cameraCollapsed"
        anchors.fill: parent
        visible: card.expandedShare < 1
        opacity: 1 - card.expandedShare

        readonly property bool isHovering: collapsedHover.hovered
        property real hoverAmount: isHovering ? 1 : 0
        Behavior on hoverAmount {
            NumberAnimation { duration: DeckMotion.hover.duration; easing.type: Easing.OutQuad }
        }

        HoverHandler {
            id: collapsedHover
            enabled: collapsedForm.visible
        }
        Rectangle {
            objectName: "cameraSurface"
            anchors.fill: parent
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.045 + (0.07 - 0.045) * collapsedForm.hoverAmount)
        }
        Rectangle {
            objectName: "cameraOutline"
            anchors.fill: parent
            radius: 14
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.13 + (0.32 - 0.13) * collapsedForm.hoverAmount)
        }

        Column {
            anchors.fill: parent
            anchors.margins: 9
            spacing: 4

            DeckCardHeader {
                width: parent.width
                symbol: "video.fill"
                title: "MIRROR"
                tint: card.accent

                CameraStatusBadge {
                    objectName: "cameraBadge"
                    text: card.statusText
                    ready: card.ready
                }
            }

            TapPulse {
                id: strip
                objectName: "cameraStrip"
                width: parent.width
                height: 52
                Accessible.name: card.model.stripName
                Accessible.description: card.model.stripHint
                onTapped: card.stripClicked()

                Rectangle {
                    width: strip.width
                    height: strip.height
                    radius: 10
                    color: Qt.rgba(0, 0, 0, 0.5)
                    clip: true

                    CameraPictureArea {
                        objectName: "cameraCollapsedPicture"
                        anchors.fill: parent
                        // Only the form the card is turning into runs the camera.
                        picture: collapsedForm.visible && !card.expanded ? card.picture : CameraCardModel.Idle
                        compact: true
                        accent: card.accent
                    }
                }
            }
        }
    }

    // The expanded form: the picture, the gradient, and the header row with its control.
    Rectangle {
        id: expandedForm
        objectName: "cameraExpanded"
        anchors.fill: parent
        visible: card.expandedShare > 0
        opacity: card.expandedShare
        color: "black"
        radius: 16
        clip: true
        Accessible.role: Accessible.Grouping
        Accessible.name: card.model.expandedName

        CameraPictureArea {
            objectName: "cameraExpandedPicture"
            anchors.fill: parent
            picture: expandedForm.visible && card.expanded ? card.picture : CameraCardModel.Idle
            compact: false
            accent: card.accent
        }
        Rectangle {
            anchors.fill: parent
            radius: expandedForm.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.68) }
                GradientStop { position: 0.5; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.72) }
            }
        }
        Row {
            id: headerRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            spacing: 6

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "video.fill"
                size: 8
                color: "white"
            }
            Text {
                id: mirrorTitle
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("MIRROR")
                textFormat: Text.PlainText
                color: "white"
                font.family: "monospace"
                font.pixelSize: 8
                font.weight: Font.DemiBold
            }
            CameraStatusBadge {
                anchors.verticalCenter: parent.verticalCenter
                objectName: "cameraExpandedBadge"
                text: card.statusText
                ready: card.ready
            }
            Item {
                width: Math.max(8, headerRow.width - x - control.width - headerRow.spacing)
                height: 1
            }
            Item {
                id: control
                anchors.verticalCenter: parent.verticalCenter
                readonly property int kind: card.model.control
                width: kind === CameraCardModel.NoControl ? 0 : kind === CameraCardModel.AllowAccess ? allow.implicitWidth : 24
                height: 24

                PressScaleStyle {
                    id: controlButton
                    objectName: "cameraControl"
                    anchors.fill: parent
                    visible: control.kind === CameraCardModel.Stop || control.kind === CameraCardModel.Start
                    pressed: controlArea.pressed && controlArea.containsMouse
                    readonly property string label: control.kind === CameraCardModel.Stop ? "Stop mirror and collapse" : "Start mirror preview"
                    Accessible.role: Accessible.Button
                    Accessible.name: label
                    Accessible.onPressAction: card.controlClicked()
                    ToolTip.text: label
                    ToolTip.visible: controlArea.containsMouse
                    ToolTip.delay: 600

                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        color: Qt.rgba(1, 1, 1, 0.18)
                    }
                    Symbol {
                        objectName: "cameraControlSymbol"
                        anchors.centerIn: parent
                        name: control.kind === CameraCardModel.Stop ? "video.slash.fill" : "camera.viewfinder"
                        size: 9
                        font.bold: true
                        color: "white"
                    }
                    MouseArea {
                        id: controlArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: card.controlClicked()
                    }
                }
                Item {
                    id: allow
                    objectName: "cameraAllowAccess"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: control.kind === CameraCardModel.AllowAccess
                    implicitWidth: allowRow.implicitWidth
                    width: implicitWidth
                    height: allowRow.implicitHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: allowText.text
                    Accessible.onPressAction: card.controlClicked()

                    Row {
                        id: allowRow
                        spacing: 3
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "lock.open.fill"
                            size: 8
                            color: "white"
                        }
                        Text {
                            id: allowText
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Allow access")
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 8
                            font.weight: Font.DemiBold
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: card.controlClicked()
                    }
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: expandedForm.radius
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.12)
        }
    }
}
