pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The ClickUp task browser: search, workspace, due, priority and status choices, a priority-first
// sort, the tasks as cards that open in ClickUp, and a footer with the counts. Its filters live
// only while it is open; the workspace choice is the model's and also narrows the band.
Rectangle {
    id: browser
    objectName: "clickUpDetails"

    required property ClickUpFeature clickUpFeature
    readonly property ClickUpState clickUp: clickUpFeature.state
    /// The due bucket it opens with ("" for any date).
    property string initialDueFilter: ""

    property string query: ""
    property string dueFilter: initialDueFilter
    property string statusFilter: ""
    property int priorityFilter: -1
    property bool priorityFirst: false
    property date now: new Date()

    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color purple: Appearance.systemColor("purple", true)
    readonly property clickUpBrowserFacts view: viewModel.facts

    ClickUpBrowserModel {
        id: viewModel
        state: browser.clickUp
        now: browser.now
        query: browser.query
        dueFilter: browser.dueFilter
        statusFilter: browser.statusFilter
        priorityFilter: browser.priorityFilter
        priorityFirst: browser.priorityFirst
    }

    function clearFilters() {
        query = ""
        dueFilter = ""
        statusFilter = ""
        priorityFilter = -1
    }

    width: 460
    height: 480
    color: "#1c1c1e"
    radius: 12

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            spacing: 10
            Symbol { name: "checkmark.square.fill"; size: 20; color: browser.purple; Accessible.ignored: true }
            ColumnLayout {
                spacing: 2
                Text { text: qsTr("ClickUp tasks"); color: "white"; font.pixelSize: 13; font.bold: true }
                Text {
                    objectName: "browserSubtitle"
                    text: browser.view.subtitle
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: browser.secondary
                    font.pixelSize: 10
                }
            }
            Item { Layout.fillWidth: true }
            Button {
                id: refresh
                objectName: "browserRefresh"
                text: browser.view.refreshText
                enabled: browser.view.refreshEnabled
                onClicked: browser.clickUpFeature.refreshClickUp()
                contentItem: Row {
                    spacing: 4
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow.clockwise"
                        size: 11
                        color: refresh.palette.buttonText
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: refresh.text
                        font: refresh.font
                    }
                }
            }
        }

        TextField {
            objectName: "browserSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search tasks, lists, tags or task IDs")
            Accessible.name: qsTr("Search ClickUp tasks")
            text: browser.query
            onTextEdited: browser.query = text
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 8
            columnSpacing: 8

            SettingsChoicePopover {
                objectName: "browserWorkspace"
                visible: browser.view.showsWorkspace
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: qsTr("Workspace")
                symbol: "building.2"
                options: browser.view.workspaces
                selection: browser.clickUp.clickUpWorkspaceFilter
                onPicked: value => browser.clickUpFeature.setClickUpWorkspaceFilter(value)
            }
            SettingsChoicePopover {
                objectName: "browserDue"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: qsTr("Due")
                symbol: "calendar"
                options: viewModel.dueChoices
                selection: browser.dueFilter
                onPicked: value => browser.dueFilter = value
            }
            SettingsChoicePopover {
                objectName: "browserPriority"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: qsTr("Priority")
                symbol: "flag"
                options: viewModel.priorityChoices
                selection: String(browser.priorityFilter)
                onPicked: value => browser.priorityFilter = Number(value)
            }
            SettingsChoicePopover {
                objectName: "browserStatus"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: qsTr("Status")
                symbol: "checkmark.circle"
                options: browser.view.statuses
                selection: browser.statusFilter
                onPicked: value => browser.statusFilter = value
            }
        }

        CheckBox {
            objectName: "browserPriorityFirst"
            Layout.fillWidth: true
            palette.windowText: "white"
            text: qsTr("Priority first")
            checked: browser.priorityFirst
            onToggled: browser.priorityFirst = checked
        }

        RowLayout {
            visible: browser.view.errorText.length > 0
            Layout.fillWidth: true
            spacing: 4
            Symbol {
                Layout.alignment: Qt.AlignTop
                name: "exclamationmark.triangle.fill"
                size: 10
                color: Appearance.systemColor("orange", true)
            }
            Text {
                objectName: "browserError"
                Layout.fillWidth: true
                text: browser.view.errorText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Appearance.systemColor("orange", true)
                font.pixelSize: 10
            }
        }
        Text {
            objectName: "browserPrevious"
            visible: browser.view.previousTasks
            text: qsTr("Showing previously loaded tasks.")
            color: browser.secondary
            font.pixelSize: 10
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                objectName: "browserLoading"
                anchors.centerIn: parent
                visible: browser.view.listState === ClickUpBrowserFacts.Loading
                spacing: 4
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 24
                    height: 24
                    running: parent.visible
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Loading tasks…")
                    color: browser.secondary
                    font.pixelSize: 10
                }
            }

            Column {
                objectName: "browserEmpty"
                anchors.centerIn: parent
                visible: browser.view.listState === ClickUpBrowserFacts.Empty
                spacing: 8
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: browser.view.emptySymbol
                    size: 20
                    color: browser.secondary
                }
                Text {
                    objectName: "browserEmptyTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: browser.view.emptyTitle
                    color: "white"
                    font.pixelSize: 13
                    font.bold: true
                }
                Button {
                    objectName: "browserEmptyButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: browser.view.emptyButton !== ClickUpBrowserFacts.NoButton
                    text: browser.view.emptyButtonText
                    onClicked: browser.view.emptyButton === ClickUpBrowserFacts.OpenIntegrations
                        ? browser.clickUpFeature.openDashboardPage("Integrations") : browser.clearFilters()
                }
            }

            ListView {
                objectName: "browserList"
                anchors.fill: parent
                visible: browser.view.listState === ClickUpBrowserFacts.Rows
                clip: true
                spacing: 10
                model: browser.view.rows
                ScrollBar.vertical: ScrollBar {}
                delegate: ClickUpBrowserRow {
                    required property clickUpBrowserEntry modelData
                    width: ListView.view.width
                    row: modelData
                    onOpen: browser.clickUpFeature.openWebPage(modelData.url)
                }
            }
        }

        RowLayout {
            Text {
                objectName: "browserFooter"
                text: browser.view.footer
                color: browser.secondary
                // Digits of one width, so the counts do not shift as they change.
                font.family: "monospace"
                font.pixelSize: 10
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "browserUpdated"
                visible: text.length > 0
                text: browser.view.updated
                color: browser.secondary
                font.pixelSize: 10
            }
        }
    }
}
