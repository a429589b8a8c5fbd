pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The watched websites: up or down, latency or HTTP status and the certificate's days left,
// trouble first. A small card shows one glance ("All up" or how many are down). Rows open the
// site; their menu copies the address or stops watching it. Checks are the feature's.
Item {
    id: card
    objectName: "UptimeCard"

    required property UptimeFeature uptime
    readonly property UptimeFeatureState uptimeState: uptime.state
    property color accent: "green"
    property date now: new Date()

    readonly property UptimeCardModel model: UptimeCardModel {
        state: card.uptimeState
        now: card.now
        width: body.width
        height: body.height
    }
    readonly property uptimeCardContent content: model.content
    readonly property color red: Appearance.systemColor("red", true)
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property bool compact: model.compact
    readonly property bool busy: content.busy

    // Certificate days are counted from the moment of the latest results.
    Connections {
        target: card.uptimeState
        function onUptimeChanged() { card.now = new Date() }
    }

    implicitWidth: 200
    implicitHeight: 150

    Column {
        id: column
        anchors.fill: parent
        spacing: 5

        DeckCardHeader {
            id: header
            objectName: "uptimeHeader"
            width: parent.width
            symbol: "waveform.path.ecg"
            title: qsTr("UPTIME")
            tint: card.content.downCount > 0 ? card.red : card.accent
            Behavior on tint { ColorAnimation { duration: Motion.reduce ? 0 : 200; easing.type: Easing.OutQuad } }

            DeckRefreshButton {
                objectName: "uptimeRefresh"
                visible: card.content.body !== UptimeKinds.Empty
                label: qsTr("Refresh uptime checks")
                size: 18
                color: header.tint
                isBusy: card.busy
                action: () => card.uptime.refreshUptimeNow()
            }
        }

        Item {
            id: body
            width: parent.width
            height: parent.height - header.height - column.spacing

            CardSetupPrompt {
                objectName: "uptimeEmpty"
                anchors.fill: parent
                visible: card.content.body === UptimeKinds.Empty
                message: qsTr("Add a site to watch its uptime and certificate.")
                button: qsTr("Add site")
                tint: card.accent
                onAction: card.uptime.openModuleSettings()
            }
            CardLoadingRows {
                objectName: "uptimeLoading"
                anchors.fill: parent
                visible: card.content.body === UptimeKinds.Loading
                rows: 2
                label: qsTr("Checking sites…")
            }
            UptimeSummary {
                objectName: "uptimeSummary"
                anchors.fill: parent
                visible: card.content.body === UptimeKinds.Data && card.compact
                summary: card.content.summary
                down: card.content.downCount > 0
                onTapped: card.uptime.openModuleSettings()
            }
            ListView {
                id: list
                objectName: "uptimeList"
                anchors.fill: parent
                visible: card.content.body === UptimeKinds.Data && !card.compact
                clip: true
                spacing: 3
                interactive: contentHeight > height
                model: card.content.body === UptimeKinds.Data ? card.content.rows : []
                delegate: UptimeRow {
                    required property uptimeSiteRow modelData
                    width: list.width
                    row: modelData
                    onOpen: card.uptime.openWebPage(modelData.site)
                    onCopyAddress: UptimeCardLogic.copy(modelData.site)
                    onStopWatching: card.uptime.removeUptimeSite(modelData.site)
                }
            }
        }
    }
}
