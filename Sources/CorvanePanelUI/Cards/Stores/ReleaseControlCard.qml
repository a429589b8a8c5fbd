pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The staged rollout on Google Play and the phased release on the App Store of the live
// version. Every change the rows offer is first put as a question; only a confirmed one goes to
// the model, which refuses it when the release moved since the question was asked.
Item {
    id: card
    objectName: "ReleaseControlCard"

    required property StoresFeature stores
    property color accent: "white"

    readonly property releaseControlContent content: releases.card
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color orange: Appearance.systemColor("orange", true)
    readonly property bool mutating: content.mutating
    // The last question asked; `asking` while it waits for an answer.
    property releaseControlQuestion pending
    property bool asking: false
    // The outcome sentence of the change that just ended, shown in the footer for a while.
    property bool showsOutcome: false

    function ask(change: string, fraction: real) {
        const question = releases.action(change, fraction)
        if (!question.asks)
            return
        card.pending = question
        card.asking = true
        confirmation.open()
    }

    function confirm() {
        const asked = card.asking
        const question = card.pending
        confirmation.close()
        if (asked)
            releases.perform(question)
    }

    onMutatingChanged: {
        if (!mutating && content.status.length > 0) {
            showsOutcome = true
            outcomeTimer.restart()
        } else if (mutating) {
            showsOutcome = false
        }
    }

    Timer {
        id: outcomeTimer
        interval: 6000
        onTriggered: card.showsOutcome = false
    }
    ReleaseControlCardModel {
        id: releases
        stores: card.stores
        now: clock.now
    }
    CardClock {
        id: clock
        period: 30
        running: card.visible && releases.content === ReleaseControlCardModel.Rows
    }

    implicitWidth: 200
    implicitHeight: 150

    Column {
        id: column
        anchors.fill: parent
        spacing: 5

        DeckCardHeader {
            id: header
            objectName: "releaseHeader"
            width: parent.width
            symbol: "slider.horizontal.3"
            title: qsTr("ROLLOUT")
            tint: card.accent

            Row {
                spacing: 3
                visible: card.content.connected

                Symbol {
                    objectName: "releaseStaleMark"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.content.stale
                    name: "exclamationmark.triangle.fill"
                    size: 8
                    color: card.orange
                    HoverHandler { id: staleHover }
                    ToolTip.visible: staleHover.hovered
                    ToolTip.text: qsTr("Couldn't refresh. Showing the last known state.")
                }
                DeckRefreshButton {
                    objectName: "releaseRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Refresh rollouts")
                    size: 18
                    color: card.accent
                    isBusy: card.content.busy
                    action: () => card.stores.operations.refreshReleaseControlNow()
                }
            }
        }

        Item {
            id: body
            width: parent.width
            height: parent.height - header.height - column.spacing

            CardSetupPrompt {
                objectName: "releaseSetup"
                anchors.fill: parent
                visible: releases.content === ReleaseControlCardModel.Setup
                message: qsTr("Connect App Store or Google Play to manage rollouts.")
                button: qsTr("Set up")
                tint: card.accent
                onAction: card.stores.openDashboardPage("Integrations")
            }
            CardLoadingRows {
                objectName: "releaseLoading"
                anchors.fill: parent
                visible: releases.content === ReleaseControlCardModel.Loading
                rows: 2
                label: qsTr("Checking rollouts…")
            }
            Column {
                objectName: "releaseEmpty"
                anchors.centerIn: parent
                width: parent.width
                visible: releases.content === ReleaseControlCardModel.Empty
                spacing: 3
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "checkmark.seal"
                    size: 14
                    color: card.secondary
                }
                Text {
                    objectName: "releaseEmptyText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: card.content.emptyText
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    color: card.secondary
                }
            }
            Column {
                objectName: "releaseRows"
                width: parent.width
                visible: releases.content === ReleaseControlCardModel.Rows
                spacing: 5

                Repeater {
                    model: card.content.rows
                    RolloutRow {
                        required property releaseControlRow modelData
                        objectName: "rolloutRow_" + modelData.store
                        width: parent ? parent.width : 0
                        release: modelData
                        tint: modelData.halted ? card.orange : card.accent
                        disabled: card.mutating
                        onChangeRequested: (change, fraction) => card.ask(change, fraction)
                    }
                }
                Row {
                    objectName: "releaseFooter"
                    spacing: 3
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: card.mutating || (!card.showsOutcome && card.content.stale)
                        name: card.mutating ? "hourglass" : "exclamationmark.triangle.fill"
                        size: 8
                        color: card.mutating ? card.secondary : card.orange
                    }
                    Text {
                        objectName: "releaseFooterText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, body.width - 12)
                        elide: Text.ElideRight
                        text: card.mutating ? qsTr("Applying change…")
                            : card.showsOutcome ? card.content.status
                            : releases.updatedText
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        color: card.secondary
                    }
                }
            }
        }
    }

    Popup {
        id: confirmation
        objectName: "releaseConfirmation"
        anchors.centerIn: parent
        width: Math.min(parent.width, 220)
        modal: true
        padding: 8
        onClosed: card.asking = false
        background: Rectangle {
            radius: 9
            color: "#2c2c2e"
            border.width: 0.5
            border.color: Qt.rgba(1, 1, 1, 0.2)
        }
        Column {
            width: confirmation.availableWidth
            spacing: 5
            Text {
                objectName: "confirmationTitle"
                width: parent.width
                wrapMode: Text.Wrap
                text: card.pending.title
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.bold: true
                color: "white"
            }
            Text {
                objectName: "confirmationMessage"
                width: parent.width
                wrapMode: Text.Wrap
                text: card.pending.message
                textFormat: Text.PlainText
                font.pixelSize: 8
                color: card.secondary
            }
            Row {
                spacing: 5
                ChipButton {
                    objectName: "confirmationButton"
                    tint: card.pending.destructive ? Appearance.systemColor("red", true) : card.accent
                    isProminent: true
                    text: card.pending.button
                    onClicked: card.confirm()
                }
                ChipButton {
                    objectName: "confirmationCancel"
                    text: qsTr("Cancel")
                    onClicked: confirmation.close()
                }
            }
        }
    }
}
