import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The computer agent's pill in the collapsed notch: on the left the agent, opening the
// composer; on the right the stop while a task exists, else the outcome's mark, opening the
// composer too. The two sit either side of the hardware notch, and the status between them
// while the pointer is on the pill.
Item {
    id: view

    required property AgentFeature agent
    readonly property AgentState agentState: agent.state
    property real notchWidth: 0

    readonly property bool reduceMotion: Motion.reduce
    readonly property bool active: agentState.agentActive
    readonly property string runState: agentState.agentRunState

    // The pill is as tall as the collapsed notch, too small for a tool tip below it: the status
    // is written inside the pill while the pointer is on it.
    HoverHandler { id: hover }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 15
        width: view.width - 30
        spacing: 8

        AgentPillButton {
            id: leading
            objectName: "agentLeading"
            symbol: AgentPillLogic.agentLeadingSymbol(view.active)
            tint: AgentPillLogic.agentColor(view.runState)
            pulsing: view.active
            reduceMotion: view.reduceMotion
            accessibleName: AgentPillLogic.openLabel(view.agentState.agentStatus)
            onClicked: view.agent.openAgent()
        }
        Item {
            width: Math.max(view.notchWidth, parent.width - leading.width - trailing.width - 16)
            height: leading.height

            Text {
                objectName: "agentStatusText"
                anchors.fill: parent
                visible: hover.hovered && view.agentState.agentStatus.length > 0
                text: view.agentState.agentStatus
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.85)
            }
        }
        AgentPillButton {
            id: trailing
            objectName: "agentTrailing"
            symbol: AgentPillLogic.agentTrailingSymbol(view.active, view.runState)
            tint: AgentPillLogic.agentTrailingColor(view.active, view.runState)
            reduceMotion: view.reduceMotion
            accessibleName: AgentPillLogic.agentTrailingLabel(view.active, view.agentState.agentStatus)
            onClicked: view.active ? view.agent.stopAgentTask() : view.agent.openAgent()
        }
    }
}
