pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.Features
import Corvane.PanelUI

// The user's GitLab activity in four tabs: the followed project's latest pipeline with its failed
// jobs, reviews waiting, assigned issues and pending to-dos, as the last delivery refresh
// found them. Every link opens only on the saved GitLab server.
Rectangle {
    id: view
    objectName: "GitLabDetailsView"

    required property DeliveryFeature delivery
    property string tab: "Pipelines"

    readonly property gitLabDetailsContent content: viewModel.content
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.6)

    GitLabDetailsModel {
        id: viewModel
        state: view.delivery.state
        tab: view.tab
    }

    // The review rows go with the view: their approval results are not kept for the next one.
    Component.onDestruction: view.delivery.forgetGitLabApprovals()

    implicitWidth: 420
    implicitHeight: 360
    width: 420
    height: 360
    color: "#1c1c1e"
    radius: 10

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        height: parent.height - 32
        spacing: 12

        Item {
            width: parent.width
            height: refreshButton.implicitHeight

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("GitLab activity")
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.bold: true
                color: "white"
            }
            Button {
                id: refreshButton
                objectName: "gitLabRefresh"
                anchors.right: parent.right
                text: qsTr("Refresh")
                enabled: !view.delivery.state.deliverySyncing
                onClicked: view.delivery.refreshDelivery()
            }
        }
        Text {
            objectName: "gitLabHost"
            width: parent.width
            text: view.delivery.state.deliveryGitLabHost
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 11
            color: view.secondary
        }
        Row {
            objectName: "gitLabTabs"
            spacing: 2
            Accessible.name: qsTr("Activity")

            Repeater {
                model: viewModel.tabs

                Button {
                    required property string modelData
                    objectName: "gitLabTab_" + modelData
                    text: modelData
                    checkable: true
                    checked: view.tab === modelData
                    onClicked: view.tab = modelData
                }
            }
        }
        ScrollView {
            id: scroll
            width: parent.width
            height: parent.height - y
            clip: true
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            Column {
                width: scroll.availableWidth
                spacing: 12

                BusyIndicator {
                    visible: view.content.kind === GitLabDetailsContent.Progress
                    running: visible
                    width: 20
                    height: 20
                }
                Text {
                    objectName: "gitLabMessage"
                    visible: view.content.kind === GitLabDetailsContent.Progress
                             || view.content.kind === GitLabDetailsContent.ChooseProject
                             || view.content.kind === GitLabDetailsContent.Message
                    width: parent.width
                    text: view.content.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: view.content.secondary ? view.secondary : "white"
                }
                Button {
                    objectName: "chooseProject"
                    visible: view.content.kind === GitLabDetailsContent.ChooseProject
                    text: qsTr("Choose project in Integrations")
                    onClicked: view.delivery.openDashboardPage("Integrations")
                }

                // The latest pipeline and its failed jobs.
                Column {
                    objectName: "gitLabPipeline"
                    visible: view.content.kind === GitLabDetailsContent.Pipeline
                    width: parent.width
                    spacing: 6

                    id: pipelineColumn
                    readonly property gitLabPipelineSummary pipeline: view.content.pipeline

                    Row {
                        spacing: 6
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: pipelineColumn.pipeline.symbol || "clock"
                            size: 16
                            color: pipelineColumn.pipeline.tone
                        }
                        Text {
                            objectName: "pipelineTitle"
                            text: pipelineColumn.pipeline.title
                            textFormat: Text.PlainText
                            font.pixelSize: 17
                            font.bold: true
                            color: "white"
                        }
                    }
                    Text {
                        objectName: "pipelineHeading"
                        text: pipelineColumn.pipeline.heading
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.bold: true
                        color: "white"
                    }
                    Text {
                        objectName: "pipelineCommit"
                        text: pipelineColumn.pipeline.commit
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 11
                        color: "white"
                    }
                    Text {
                        objectName: "pipelineDuration"
                        visible: text.length > 0
                        text: pipelineColumn.pipeline.duration
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: "white"
                    }
                    Button {
                        objectName: "openPipeline"
                        text: qsTr("Open pipeline")
                        onClicked: view.delivery.openGitLabResource(pipelineColumn.pipeline.address)
                    }
                    Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.12) }
                    Text {
                        text: qsTr("Failed jobs · latest 20")
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.bold: true
                        color: "white"
                    }
                    Text {
                        objectName: "jobsMessage"
                        visible: text.length > 0
                        text: view.content.jobsMessage
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: view.secondary
                    }
                    Repeater {
                        model: view.content.jobs

                        Column {
                            id: jobRow
                            required property gitLabJobRow modelData
                            spacing: 3
                            width: parent.width

                            LinkButton {
                                objectName: "jobLink"
                                text: jobRow.modelData.name
                                onClicked: view.delivery.openGitLabResource(jobRow.modelData.address)
                            }
                            Text {
                                text: jobRow.modelData.line
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                color: view.secondary
                            }
                        }
                    }
                }

                // Reviews, issues and to-dos.
                Text {
                    objectName: "gitLabEmpty"
                    visible: view.content.kind === GitLabDetailsContent.Rows && text.length > 0
                    text: view.content.emptyText
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: "white"
                }
                Repeater {
                    model: view.content.kind === GitLabDetailsContent.Rows ? view.content.rows : []

                    Column {
                        id: row
                        required property gitLabDetailsRow modelData
                        width: parent.width
                        spacing: 4

                        LinkButton {
                            objectName: "workLink"
                            width: parent.width
                            text: row.modelData.title
                            onClicked: view.delivery.openGitLabResource(row.modelData.address)
                        }
                        Text {
                            visible: row.modelData.subtitle.length > 0
                            text: row.modelData.subtitle
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: view.secondary
                        }
                        Row {
                            visible: row.modelData.draft
                            spacing: 4
                            Symbol { name: "pencil"; size: 10; color: "white" }
                            Text { text: qsTr("Draft"); textFormat: Text.PlainText; font.pixelSize: 11; color: "white" }
                        }
                        Row {
                            visible: row.modelData.conflicts
                            spacing: 4
                            Symbol { name: "exclamationmark.triangle"; size: 10; color: Appearance.systemColor("orange", true) }
                            Text {
                                text: qsTr("Merge conflicts")
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                color: Appearance.systemColor("orange", true)
                            }
                        }
                        Text {
                            visible: text.length > 0
                            width: parent.width
                            text: row.modelData.labels
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            color: view.secondary
                        }
                        Text {
                            visible: text.length > 0
                            text: row.modelData.milestone
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: "white"
                        }
                        Text {
                            visible: text.length > 0
                            text: row.modelData.due
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: "white"
                        }
                        Button {
                            objectName: "approvalCheck"
                            visible: row.modelData.reviewRow
                            text: row.modelData.approval
                            font.pixelSize: 11
                            enabled: !row.modelData.checking
                            onClicked: view.delivery.checkGitLabApprovals(row.modelData.projectID, row.modelData.iid)
                        }
                        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.12) }
                    }
                }
                Text {
                    objectName: "gitLabFooter"
                    visible: view.content.kind === GitLabDetailsContent.Rows
                    width: parent.width
                    text: view.content.footer
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: view.secondary
                }
            }
        }
    }
}
