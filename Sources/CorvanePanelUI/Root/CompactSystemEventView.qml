import QtQuick
import QtQuick.Controls.Basic
import Corvane.SharedUI
import Corvane.PanelUI

// A notice in the strip under the panel's content: an icon, an optional eyebrow, the title and
// a detail line, an optional progress bar, and "Stop adhan" and "Join" where they apply. The
// texts come from devices and invitations and are shown as they are.
Item {
    id: view

    // The banner on show, the adhan and the buttons' operations.
    required property NotchRootState rootState
    readonly property systemEventShown event: rootState.systemEvent
    // While an adhan plays the icon keeps still.
    readonly property bool steady: rootState.adhanPlaying

    readonly property color accent: Appearance.deckAccent(true)
    readonly property bool quiet: Motion.reduce || steady
    readonly property bool hasEyebrow: event.hasEyebrow
    property bool iconPulse: false

    Accessible.role: Accessible.StaticText
    Accessible.name: view.event.spokenName

    Row {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 7
        anchors.bottomMargin: 7
        spacing: 9

        Rectangle {
            id: icon

            objectName: "eventIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            color: Qt.rgba(view.accent.r, view.accent.g, view.accent.b, 0.1)
            scale: view.quiet ? 1 : (view.iconPulse ? 1.06 : 0.94)

            Behavior on scale {
                enabled: !view.quiet
                NumberAnimation { duration: 650; easing.type: Easing.InOutQuad }
            }

            Symbol {
                id: glyph

                anchors.centerIn: parent
                name: view.event.symbol
                size: 13
                font.weight: Font.DemiBold
                color: view.accent
            }

            // The bounce on a new event.
            SequentialAnimation {
                id: bounce

                NumberAnimation { target: glyph; property: "scale"; to: 1.25; duration: 120; easing.type: Easing.OutQuad }
                NumberAnimation { target: glyph; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
        }

        Column {
            id: texts

            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - icon.width - row.spacing - trailing.width - (trailing.width > 0 ? row.spacing : 0))
            spacing: 2

            Text {
                objectName: "eventEyebrow"
                visible: view.hasEyebrow
                width: parent.width
                text: view.hasEyebrow ? view.event.eyebrow : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 7
                font.bold: true
                font.family: "monospace"
                font.letterSpacing: 1
                color: view.accent
            }

            Text {
                objectName: "eventTitle"
                width: parent.width
                text: view.event.title
                textFormat: Text.PlainText
                wrapMode: view.hasEyebrow ? Text.Wrap : Text.NoWrap
                maximumLineCount: view.hasEyebrow ? 2 : 1
                elide: Text.ElideRight
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: "white"
            }

            Text {
                objectName: "eventDetail"
                width: parent.width
                text: view.event.detail
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 9
                color: Qt.rgba(1, 1, 1, 0.62)
            }
        }

        Row {
            id: trailing

            anchors.verticalCenter: parent.verticalCenter
            spacing: 9

            Item {
                objectName: "eventProgress"
                visible: view.event.hasProgress
                anchors.verticalCenter: parent.verticalCenter
                width: 54
                height: 4

                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: Qt.rgba(1, 1, 1, 0.16)
                }

                Rectangle {
                    height: parent.height
                    radius: 2
                    width: parent.width * view.event.level
                    color: view.accent
                }
            }

            Button {
                id: stopAdhan

                objectName: "stopAdhanButton"
                visible: view.rootState.adhanPlaying
                anchors.verticalCenter: parent.verticalCenter
                padding: 6
                Accessible.name: qsTr("Stop adhan")
                onClicked: view.rootState.stopAdhan()
                background: Rectangle { radius: height / 2; color: view.accent }
                contentItem: Symbol { name: "stop.fill"; size: 11; color: "black" }
            }

            Button {
                id: join

                objectName: "joinButton"
                visible: view.event.hasAction
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 9
                rightPadding: 9
                topPadding: 4
                bottomPadding: 4
                Accessible.name: qsTr("Join")
                onClicked: view.rootState.performSystemEventAction(view.event)
                background: Rectangle { radius: height / 2; color: view.accent }
                contentItem: Row {
                    spacing: 4
                    Text {
                        text: qsTr("Join")
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: "black"
                    }
                    Symbol { name: "arrow.up.right"; size: 11; color: "black" }
                }
            }
        }
    }

    // A new event bounces the icon; a quiet view keeps it still.
    onEventChanged: {
        if (!quiet && event.id !== shownID)
            bounce.restart()
        shownID = event.id
    }
    property string shownID: event.id

    // The icon breathes from the moment it appears, unless the view is quiet then.
    SequentialAnimation {
        objectName: "iconBreath"
        running: !view.quiet
        loops: Animation.Infinite

        PropertyAction { target: view; property: "iconPulse"; value: true }
        PauseAnimation { duration: 650 }
        PropertyAction { target: view; property: "iconPulse"; value: false }
        PauseAnimation { duration: 650 }
    }
}
