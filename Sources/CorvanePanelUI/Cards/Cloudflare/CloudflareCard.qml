import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The Cloudflare card: the chosen Pages project's newest deployment (its state, age, commit
// and branch), and today's visitors of the chosen zone against yesterday's. A tap opens the
// deployment; without a zone a prompt leads to the module's settings.
BusinessCardFrame {
    id: card
    objectName: "CloudflareCard"

    required property CloudflareFeature cloudflare
    readonly property CloudflareFeatureState cloudflareState: cloudflare.state
    // The moment the deployment's age is told from; a minute's tick while the card shows.
    property date now: new Date()

    readonly property cloudflareCardContent content: {
        // qmllint disable type
        card.cloudflareState.cloudflare
        // qmllint enable type
        return BusinessCardsLogic.cloudflare(card.cloudflareState, card.now)
    }
    frameContent: content.frame
    symbol: "cloud.fill"
    title: qsTr("CLOUDFLARE")
    hint: qsTr("Opens this deploy")
    figuresSpacing: 3
    refresh: () => card.cloudflare.startCloudflareRefresh()
    onOpenRequested: card.cloudflare.openWebPage(card.content.link)
    onSetupRequested: card.cloudflare.openModuleSettings()

    Timer {
        interval: 60000
        repeat: true
        running: card.visible && card.view === BusinessFrameView.Data
        onTriggered: card.now = new Date()
    }

    Item {
        width: parent ? parent.width : 0
        height: statusLabel.implicitHeight

        Item {
            id: mark
            width: 12
            height: parent.height
            Symbol {
                objectName: "deployMark"
                anchors.centerIn: parent
                visible: !card.content.building
                name: card.content.mark
                size: 10
                color: card.content.markTint === CloudflareTint.Green ? "#34C759"
                     : card.content.markTint === CloudflareTint.Red ? "#FF3B30" : Qt.rgba(1, 1, 1, 0.55)
            }
            BusyIndicator {
                objectName: "deploySpinner"
                anchors.centerIn: parent
                width: 10
                height: 10
                visible: card.content.building
                running: visible && card.visible
            }
        }
        Text {
            id: statusLabel
            objectName: "deployLabel"
            anchors.left: mark.right
            anchors.leftMargin: 5
            text: card.content.label
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: "white"
        }
        Text {
            objectName: "deployAge"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: card.content.age
            textFormat: Text.PlainText
            font.pixelSize: 8
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
    Text {
        objectName: "deployMessage"
        width: parent ? parent.width : 0
        text: card.content.commit
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 9
        color: Qt.rgba(1, 1, 1, 0.75)
        HoverHandler { id: messageHover }
        ToolTip.visible: messageHover.hovered && card.content.commitTooltip.length > 0
        ToolTip.text: card.content.commitTooltip
    }
    Row {
        objectName: "deployBranch"
        visible: card.content.branch.length > 0
        spacing: 3
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow.triangle.branch"
            size: 8
            color: Qt.rgba(1, 1, 1, 0.55)
        }
        Text {
            objectName: "deployBranchText"
            text: card.content.branch
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "monospace"
            font.pixelSize: 8
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }

    after: [
        Row {
            objectName: "visitorsRow"
            visible: card.content.hasTraffic
            spacing: 5
            Text {
                id: visitors
                objectName: "visitorsToday"
                text: card.content.visitors
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
                color: "white"
            }
            Text {
                anchors.baseline: visitors.baseline
                text: qsTr("visitors today")
                textFormat: Text.PlainText
                font.pixelSize: 8
                color: Qt.rgba(1, 1, 1, 0.55)
            }
        },
        DeltaLabel {
            objectName: "visitorsDelta"
            visible: card.content.hasTraffic
            delta: card.content.delta
        },
        Row {
            objectName: "zonePrompt"
            visible: card.content.zonePrompt
            spacing: 3
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "chart.bar"
                size: 8
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            Text {
                text: qsTr("Add a zone to see visitors")
                textFormat: Text.PlainText
                font.pixelSize: 8
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            TapHandler { onTapped: card.cloudflare.openModuleSettings() }
        }
    ]
}
