pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The ClickUp band: overdue, due-today and open counts as tiles, the two most pressing tasks
// (or the workspace the list is narrowed to), and a header with the sync status, the task
// browser, a refresh and the way to the Integrations page. Everything follows the model's
// ClickUp state; the counts are worked out afresh against the time of each change.
Item {
    id: band
    objectName: "ClickUpBand"

    required property ClickUpFeature clickUpFeature
    readonly property ClickUpState clickUp: clickUpFeature.state
    readonly property color tint: PanelViewDefaults.bandAccent("ClickUpBand")
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    /// True while the task browser is open; `detailDueFilter` is the due bucket it opens with.
    property bool showDetails: false
    property string detailDueFilter: ""
    property date now: new Date()
    /// The task browser while it is open.
    readonly property Item detailsView: detailsLoader.item as Item

    readonly property clickUpBandFacts content: viewModel.facts

    ClickUpBandModel {
        id: viewModel
        state: band.clickUp
        now: band.now
        height: band.height
    }

    function openDetails(due: string) {
        detailDueFilter = due
        showDetails = true
    }
    function openIntegrations() {
        clickUpFeature.openDashboardPage("Integrations")
    }

    implicitWidth: 560
    implicitHeight: BandViewLogic.heightOf(Module.ClickUp, false, 0, false, false)

    // The counts roll over at midnight: the content is worked out again each minute it shows.
    Timer {
        interval: 60000
        repeat: true
        running: band.visible
        onTriggered: band.now = new Date()
    }

    // The header's tooltip: the failure, the way to connect, or when the tasks were loaded.
    Item {
        objectName: "clickUpHeaderTip"
        x: 10
        y: 8
        width: header.width
        height: header.height
        HoverHandler { id: headerHover }
        ToolTip.visible: headerHover.hovered
        ToolTip.delay: 600
        ToolTip.text: band.content.tooltip
    }

    Column {
        id: column
        x: 10
        y: 8
        width: parent.width - 20
        spacing: 8

        DeckCardHeader {
            id: header
            objectName: "clickUpHeader"
            width: parent.width
            symbol: "checkmark.square"
            title: qsTr("CLICKUP")
            tint: band.tint

            Row {
                spacing: 6

                ToolButton {
                    objectName: "clickUpList"
                    width: 24
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("Browse ClickUp tasks")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Browse ClickUp tasks")
                    contentItem: Symbol { name: "list.bullet"; size: 11; color: band.tint }
                    background: null
                    onClicked: band.openDetails("")
                }
                Row {
                    id: statusRow
                    objectName: "clickUpStatus"
                    visible: band.content.status !== ClickUpBandFacts.Live
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    readonly property color color: band.content.status === ClickUpBandFacts.Attention
                        ? Appearance.systemColor("orange", true) : band.secondary

                    Symbol {
                        id: statusDot
                        anchors.verticalCenter: parent.verticalCenter
                        name: "circle.fill"
                        size: 5
                        color: statusRow.color
                        SequentialAnimation on opacity {
                            objectName: "clickUpPulse"
                            running: band.clickUp.clickUpSyncing && band.visible && !Motion.reduce
                            loops: Animation.Infinite
                            onRunningChanged: if (!running) statusDot.opacity = 1
                            NumberAnimation { to: 0.3; duration: 600 }
                            NumberAnimation { to: 1; duration: 600 }
                        }
                    }
                    Text {
                        objectName: "clickUpStatusText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: band.content.statusText
                        textFormat: Text.PlainText
                        color: statusRow.color
                        font.family: "monospace"
                        font.pixelSize: 7
                        font.bold: true
                    }
                }
                DeckRefreshButton {
                    objectName: "clickUpRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Refresh ClickUp")
                    size: 24
                    color: band.tint
                    isBusy: band.clickUp.clickUpSyncing
                    enabled: band.clickUp.clickUpTokenSaved
                    action: () => band.clickUpFeature.refreshClickUp()
                }
                ToolButton {
                    objectName: "clickUpGear"
                    width: 24
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("Manage ClickUp connection")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Manage ClickUp connection")
                    contentItem: Symbol { name: "gearshape"; size: 11; color: band.tint }
                    background: null
                    onClicked: band.openIntegrations()
                }
            }
        }

        // Below the header: the connect button, the error, or the tiles over one line.
        Column {
            objectName: "clickUpContent"
            width: parent.width
            spacing: 6

            Button {
                id: connect
                objectName: "clickUpConnect"
                visible: band.content.content === ClickUpBandFacts.ConnectButton
                text: qsTr("Connect ClickUp")
                font.pixelSize: 10
                palette.buttonText: band.tint
                leftPadding: 10
                rightPadding: 10
                topPadding: 5
                bottomPadding: 5
                onClicked: band.openIntegrations()
                // Bordered and tinted with the band's purple, on the deck's dark glass.
                background: Rectangle {
                    objectName: "clickUpConnectBackground"
                    radius: 6
                    color: Qt.rgba(band.tint.r, band.tint.g, band.tint.b, connect.down ? 0.32 : connect.hovered ? 0.24 : 0.16)
                    border.width: 1
                    border.color: Qt.rgba(band.tint.r, band.tint.g, band.tint.b, 0.45)
                }
                contentItem: Row {
                    spacing: 4
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "link"
                        size: 10
                        color: band.tint
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: connect.text
                        font: connect.font
                        color: band.tint
                    }
                }
            }

            Row {
                objectName: "clickUpError"
                visible: band.content.content === ClickUpBandFacts.LoadError
                width: parent.width
                spacing: 5
                Symbol {
                    name: "exclamationmark.triangle.fill"
                    size: 11
                    color: Appearance.systemColor("orange", true)
                }
                Text {
                    objectName: "clickUpErrorText"
                    width: parent.width - 16
                    text: band.content.errorText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Appearance.systemColor("orange", true)
                    font.pixelSize: 11
                    font.weight: Font.Medium
                }
            }

            // The band leaves the tiles and rows empty unless it shows data.
            Row {
                id: tiles
                objectName: "clickUpTiles"
                readonly property int count: band.content.tiles.length
                visible: count > 0
                width: parent.width
                spacing: 6

                Repeater {
                    model: band.content.tiles
                    delegate: ClickUpMetricTile {
                        required property clickUpBandTile modelData
                        tile: modelData
                        tint: modelData.tint
                        width: (tiles.width - (tiles.count - 1) * tiles.spacing) / tiles.count
                        onTapped: band.openDetails(modelData.due)
                    }
                }
            }

            Row {
                objectName: "clickUpAllClear"
                visible: band.content.content === ClickUpBandFacts.Data && band.content.line === ClickUpBandFacts.AllClear
                height: 24
                spacing: 5
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.seal.fill"
                    size: 11
                    color: Appearance.systemColor("green", true)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("All clear, nothing open")
                    color: Appearance.systemColor("green", true)
                    font.pixelSize: 11
                    font.weight: Font.Medium
                }
            }

            Column {
                id: rows
                objectName: "clickUpRows"
                visible: band.content.rows.length > 0
                width: parent.width
                spacing: 2

                Repeater {
                    model: band.content.rows
                    delegate: ClickUpTaskRow {
                        required property clickUpBandTask modelData
                        width: rows.width
                        row: modelData
                        onOpen: band.clickUpFeature.openWebPage(modelData.url)
                    }
                }
            }

            Text {
                objectName: "clickUpWorkspace"
                visible: band.content.content === ClickUpBandFacts.Data
                         && band.content.line === ClickUpBandFacts.WorkspaceLine
                width: parent.width
                height: 24
                verticalAlignment: Text.AlignVCenter
                text: band.content.workspaceText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: band.secondary
                font.pixelSize: 11
                font.weight: Font.Medium
            }
        }
    }

    onShowDetailsChanged: showDetails ? details.open() : details.close()

    Popup {
        id: details
        objectName: "clickUpDetailsPopup"
        x: Math.round((band.width - width) / 2)
        y: band.height
        padding: 0
        modal: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: band.showDetails = false

        ContextLoader {
            id: detailsLoader
            active: band.showDetails
            sourceComponent: ClickUpDetailsView {
                clickUpFeature: band.clickUpFeature
                initialDueFilter: band.detailDueFilter
                now: band.now
            }
        }
    }
}
