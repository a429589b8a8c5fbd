import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// A coding assistant's session in the collapsed notch: its source on the left, in the state's
// colour, and on the right a mark that dismisses the sessions. The project and detail come
// from the assistant's posts and are shown as plain text.
Item {
    id: view

    required property AIUsageFeature aiUsage
    property real notchWidth: 0
    signal dismiss()

    readonly property bool reduceMotion: Motion.reduce
    readonly property string title: pill.title
    readonly property string summary: pill.summary
    readonly property color tint: pill.tint

    AgentHookPillModel {
        id: pill
        state: view.aiUsage.state
        reduceMotion: view.reduceMotion
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: title + ", " + pill.dismissLabel
    ToolTip.visible: hover.hovered && summary.length > 0
    ToolTip.text: summary
    HoverHandler { id: hover }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 15
        width: view.width - 30
        spacing: 8

        Row {
            id: leading
            objectName: "hookLeading"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5

            Symbol {
                objectName: "hookTerminal"
                anchors.verticalCenter: parent.verticalCenter
                name: "terminal.fill"
                size: 12
                color: view.tint

                SequentialAnimation on opacity {
                    running: pill.pulses && view.visible
                    loops: Animation.Infinite
                    alwaysRunToEnd: true
                    NumberAnimation { to: 0.35; duration: 600; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
                }
            }
            Text {
                objectName: "hookTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: view.title
                textFormat: Text.PlainText
                color: view.tint
                font.pixelSize: 12
                font.weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Item {
            width: Math.max(view.notchWidth, parent.width - leading.width - trailing.width - 16)
            height: 1
        }
        AgentPillButton {
            id: trailing
            objectName: "hookTrailing"
            symbol: pill.symbol
            tint: view.tint
            reduceMotion: view.reduceMotion
            accessibleName: pill.dismissLabel
            onClicked: view.dismiss()
        }
    }

    // The mark bounces once each time the session starts or stops waiting.
    readonly property bool waiting: pill.waiting
    onWaitingChanged: if (!reduceMotion) bounce.restart()
    SequentialAnimation {
        id: bounce
        NumberAnimation { target: trailing; property: "y"; to: -3; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: trailing; property: "y"; to: 0; duration: 220; easing.type: Easing.OutBounce }
    }
}
