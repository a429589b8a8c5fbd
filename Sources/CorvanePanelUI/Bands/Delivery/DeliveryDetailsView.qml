pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.Features
import Corvane.PanelUI

// The user's GitHub or Jira activity, one category at a time, as a page of rows that link to
// the provider's own pages. A page loads when the view opens, on a new category, on Refresh and
// when a saved setting it depends on changes; closing the view ends the load.
Rectangle {
    id: view
    objectName: "DeliveryDetailsView"

    required property DeliveryFeature delivery
    required property string provider
    property string category
    property int refreshID: 0

    readonly property string effectiveCategory: viewModel.effectiveCategory
    // Every value a page depends on: a change loads the page again. A saved token reloads in
    // the model, which alone knows the token.
    readonly property string requestKey: view.provider + "\u001f" + view.effectiveCategory + "\u001f"
        + view.refreshID + "\u001f" + view.delivery.state.deliveryGitHubRepository + "\u001f"
        + view.delivery.state.deliveryJiraEmail + "\u001f" + view.delivery.state.jiraWorkspaceURL
    readonly property deliveryDetailsContent content: viewModel.content
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.6)
    property bool shown: false

    DeliveryDetailsModel {
        id: viewModel
        state: view.delivery.state
        provider: view.provider
        category: view.category
    }

    function load() {
        view.delivery.loadDeliveryActivity(view.provider, view.effectiveCategory)
    }

    onRequestKeyChanged: if (view.shown) view.load()
    Component.onCompleted: {
        view.shown = true
        view.load()
    }
    Component.onDestruction: view.delivery.closeDeliveryActivity()

    implicitWidth: 440
    implicitHeight: 380
    width: 440
    height: 380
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
                objectName: "activityTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: viewModel.title
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.bold: true
                color: "white"
            }
            Button {
                id: refreshButton
                objectName: "activityRefresh"
                anchors.right: parent.right
                text: qsTr("Refresh")
                enabled: !view.delivery.state.deliveryActivityLoading
                onClicked: view.refreshID += 1
            }
        }
        Row {
            objectName: "activityCategories"
            spacing: 2
            Accessible.name: qsTr("Activity")

            Repeater {
                model: viewModel.categories

                Button {
                    required property string modelData
                    objectName: "activityCategory_" + modelData
                    text: modelData
                    checkable: true
                    checked: view.effectiveCategory === modelData
                    onClicked: view.category = modelData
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
                    visible: view.content.kind === DeliveryDetailsContent.Loading
                    running: visible
                    width: 20
                    height: 20
                }
                Text {
                    objectName: "activityMessage"
                    visible: view.content.kind !== DeliveryDetailsContent.Page
                    width: parent.width
                    text: view.content.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: "white"
                }
                Button {
                    objectName: "activityIntegrations"
                    visible: view.content.button.length > 0
                    text: view.content.button
                    onClicked: view.delivery.openDashboardPage("Integrations")
                }
                Row {
                    objectName: "activityEmpty"
                    visible: view.content.kind === DeliveryDetailsContent.Page && view.content.emptyText.length > 0
                    spacing: 6
                    Symbol { name: "checkmark.circle"; size: 12; color: "white" }
                    Text {
                        text: view.content.emptyText
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: "white"
                    }
                }
                Repeater {
                    model: view.content.kind === DeliveryDetailsContent.Page ? view.content.rows : []

                    Column {
                        id: row
                        required property deliveryActivityRow modelData
                        width: parent.width
                        spacing: 5

                        LinkButton {
                            objectName: "activityLink"
                            width: parent.width
                            text: row.modelData.title
                            onClicked: view.delivery.openDeliveryActivityLink(view.provider, row.modelData.address)
                        }
                        Rectangle {
                            objectName: "activityBadge"
                            width: badgeText.implicitWidth + 12
                            height: badgeText.implicitHeight + 6
                            radius: height / 2
                            color: Qt.rgba(1, 1, 1, 0.12)
                            Text {
                                id: badgeText
                                anchors.centerIn: parent
                                text: row.modelData.badge
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: "white"
                            }
                        }
                        Text {
                            visible: text.length > 0
                            width: parent.width
                            text: row.modelData.context
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            color: view.secondary
                        }
                        Text {
                            visible: text.length > 0
                            width: parent.width
                            text: row.modelData.detail
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            color: "white"
                        }
                        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.12) }
                    }
                }
                Text {
                    objectName: "activityNote"
                    visible: view.content.kind === DeliveryDetailsContent.Page
                    width: parent.width
                    text: view.content.note
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: view.secondary
                }
            }
        }
    }
}
