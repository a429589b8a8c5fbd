pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The computer agent's composer, filling the panel while the agent is presented: the header
// with "New task", settings and close; the run's transcript; the approval card, the task
// limit's row or the prompt field; and the status with the run or stop button. It keeps
// nothing: everything is the session's, and every control calls one of its operations.
Item {
    id: view

    required property AgentFeature agent
    readonly property AgentState agentState: agent.state
    signal openSettings()

    readonly property bool reduceMotion: Motion.reduce
    readonly property bool active: agentState.agentActive
    readonly property int middle: composer.middle
    readonly property int entryCount: agentState.agentTranscript.length
    readonly property agentComposerApproval approval: composer.approval

    AgentComposerModel {
        id: composer
        state: view.agentState
    }
    // The list follows the transcript line by line, so that a new line moves in on its own.
    AgentTranscriptModel {
        id: rowModel
        state: view.agentState
    }

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Computer agent")

    Column {
        id: stack
        x: 18
        y: 36
        width: view.width - 36
        height: view.height - 36 - 14
        spacing: 8

        // Header.
        Item {
            id: header
            width: parent.width
            height: 26

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "sparkles"
                    size: 13
                    color: "white"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Computer agent")
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Text {
                    id: newTask
                    objectName: "newTaskButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("New task")
                    textFormat: Text.PlainText
                    enabled: !view.active
                    color: AgentComposerLogic.newTaskColor(view.active)
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    MouseArea {
                        anchors.fill: parent
                        enabled: newTask.enabled
                        onClicked: view.agent.startNewAgentTask()
                    }
                }
                AgentComposerIconButton {
                    objectName: "settingsButton"
                    symbol: "gearshape"
                    accessibleName: qsTr("Agent settings")
                    onClicked: view.openSettings()
                }
                AgentComposerIconButton {
                    objectName: "closeButton"
                    symbol: "xmark"
                    accessibleName: qsTr("Close agent")
                    onClicked: view.agent.dismissAgent()
                }
            }
        }

        // Transcript, only while it holds lines.
        ListView {
            id: transcript
            objectName: "transcript"
            visible: view.entryCount > 0
            width: parent.width
            height: visible ? Math.max(0, stack.height - header.height - middleSection.height - footer.height
                                          - 3 * stack.spacing) : 0
            clip: true
            spacing: 8
            model: rowModel
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            delegate: AgentTranscriptRow {
                width: transcript.width - 10
            }
            add: Transition {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: view.reduceMotion ? 0 : 200 }
                NumberAnimation {
                    property: "y"; from: transcript.height; duration: view.reduceMotion ? 0 : 220
                    easing.type: Easing.OutCubic
                }
            }
            // Every added or removed line brings the last one into view, even when scrolled up.
            // The linter takes Qt.callLater for a value that may not be a function.
            // qmllint disable type compiler
            onCountChanged: Qt.callLater(() => transcript.positionViewAtEnd())
            // The rows around it settle after the lines came (the approval card, the footer's
            // lines): the last line stays in view.
            onHeightChanged: Qt.callLater(() => transcript.positionViewAtEnd())
            // qmllint enable type compiler
        }

        // Approval card, task limit row or prompt field.
        Item {
            id: middleSection
            objectName: "middleSection"
            property int kind: view.middle
            width: parent.width
            height: view.middle === AgentComposerLogic.Approval ? approvalLoader.implicitHeight
                  : view.middle === AgentComposerLogic.Continuation ? 32 : 64

            ContextLoader {
                id: approvalLoader
                objectName: "approvalLoader"
                width: parent.width
                active: view.middle === AgentComposerLogic.Approval
                opacity: active ? 1 : 0
                Behavior on opacity { enabled: !view.reduceMotion; NumberAnimation { duration: 220 } }
                sourceComponent: Component { AgentApprovalCard {
                    objectName: "approvalCard"
                    approvalID: view.approval.id
                    target: view.approval.target
                    summary: view.approval.summary
                    callName: view.approval.callName
                    callArguments: view.approval.callArguments
                    action: view.approval.action
                    argumentLines: view.approval.argumentLines
                    transformOrigin: Item.Top
                    scale: view.reduceMotion ? 1 : 0.96 + 0.04 * approvalLoader.opacity
                    onAnswered: (id, allow) => view.agent.resolveAgentApproval(id, allow)
                } }
            }
            ContextLoader {
                objectName: "continuationLoader"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                active: view.middle === AgentComposerLogic.Continuation
                sourceComponent: Component { Item {
                    objectName: "continuationRow"
                    implicitHeight: 32
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Task limit reached. Continue?")
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 12
                    }
                    Button {
                        objectName: "continueButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Continue")
                        highlighted: true
                        palette.button: Appearance.deckAccent(true)
                        palette.buttonText: "black"
                        onClicked: view.agent.continueAgentRun()
                    }
                } }
            }
            ContextLoader {
                objectName: "promptLoader"
                anchors.fill: parent
                active: view.middle === AgentComposerLogic.Prompt
                sourceComponent: Component { Rectangle {
                    objectName: "promptFrame"
                    radius: 10
                    color: Qt.rgba(1, 1, 1, 0.07)

                    AgentPromptEditor {
                        id: prompt
                        objectName: "promptEditor"
                        anchors.fill: parent
                        anchors.margins: 7
                        text: view.agentState.agentDraft
                        enabled: !view.active
                        onEdited: text => view.agent.typeAgentDraft(text)
                        onSubmitted: view.agent.submitAgentTask()
                    }
                    Text {
                        objectName: "promptPlaceholder"
                        x: 12
                        y: 12
                        visible: view.agentState.agentDraft.length === 0
                        text: AgentComposerLogic.placeholder(view.active)
                        textFormat: Text.PlainText
                        color: AgentComposerLogic.secondaryColor()
                        font.pixelSize: 12
                    }
                } }
            }
        }

        // Status, with the run or stop button.
        Item {
            id: footer
            width: parent.width
            height: Math.max(statusColumn.implicitHeight, 28)

            Row {
                id: statusGroup
                spacing: 6
                width: parent.width - action.width - 8

                BusyIndicator {
                    id: progress
                    objectName: "progress"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    running: visible
                    visible: AgentComposerLogic.showsProgress(view.agentState.agentRunState)
                }
                Column {
                    id: statusColumn
                    width: statusGroup.width - (progress.visible ? 22 : 0)
                    spacing: 2

                    Text {
                        objectName: "status"
                        width: parent.width
                        text: view.agentState.agentStatus
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 11
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        // Assistive technologies hear each new status through the name.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: AgentComposerLogic.statusAccessibleName(text)
                    }
                    Text {
                        objectName: "modelLabel"
                        width: parent.width
                        text: AgentComposerLogic.modelLabel(view.agentState.agentModelID,
                                                           view.agentState.agentJevTokenStored)
                        textFormat: Text.PlainText
                        color: AgentComposerLogic.secondaryColor()
                        font.pixelSize: 10
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "shortcutStatus"
                        width: parent.width
                        visible: text.length > 0
                        text: view.agentState.agentShortcutStatus
                        textFormat: Text.PlainText
                        color: AgentComposerLogic.secondaryColor()
                        font.pixelSize: 10
                        elide: Text.ElideRight
                    }
                }
            }
            Item {
                id: action
                anchors.right: parent.right
                anchors.top: parent.top
                width: view.active ? stop.implicitWidth : 28
                height: 28

                Button {
                    id: stop
                    objectName: "stopButton"
                    visible: view.active
                    anchors.right: parent.right
                    text: qsTr("Stop")
                    palette.buttonText: AgentComposerLogic.stopColor()
                    onClicked: view.agent.stopAgentTask()
                }
                DeckIconButtonStyle {
                    id: run
                    objectName: "runButton"
                    visible: !view.active
                    enabled: AgentComposerLogic.canRun(view.agentState.agentDraft, view.agentState.agentCheckingSetup)
                    opacity: enabled ? 1 : 0.4
                    isActive: true
                    symbol: "arrow.up"
                    pressed: runArea.pressed && runArea.containsMouse && enabled
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Run task")
                    activeFocusOnTab: enabled
                    Keys.onSpacePressed: view.agent.submitAgentTask()
                    MouseArea {
                        id: runArea
                        anchors.fill: parent
                        enabled: run.enabled
                        onClicked: view.agent.submitAgentTask()
                    }
                }
            }
        }
    }
}
