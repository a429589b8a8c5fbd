pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// One delivery provider's card (GitHub, GitLab or Jira): a set-up prompt without a token,
// loading rows while the first counts come, else its counts as tiles, rows or one large
// number, as the card's size allows. A count opens its page; a missing one the provider's
// settings.
Item {
    id: card
    objectName: "DeliveryProviderCard"

    required property DeliveryFeature delivery
    // "github", "gitlab" or "jira"; given by the deck.
    property string provider: "github"
    property color accent: "white"
    // The moment the update text is worked out for; follows a 30-second tick while shown.
    property date now: new Date()

    readonly property DeliveryProviderCardModel model: DeliveryProviderCardModel {
        state: card.delivery.state
        provider: card.provider
        width: body.width
        height: body.height
        now: card.now
    }
    readonly property deliveryCardContent content: model.content

    function openLink(link: deliveryLinkTile) {
        if (link.hasCount)
            delivery.openWebPage(link.address)
        else
            delivery.openModuleSettings(content.module)
    }

    implicitWidth: 220
    implicitHeight: 150

    Timer {
        interval: 30000
        repeat: true
        running: card.visible && card.model.footer === DeliveryProviderCardModel.Updated
        onTriggered: card.now = new Date()
    }

    Column {
        anchors.fill: parent
        spacing: 5

        DeckCardHeader {
            id: header
            objectName: "deliveryCardHeader"
            width: parent.width
            symbol: card.content.headerSymbol
            title: card.content.title
            tint: card.accent

            DeliveryDetailsButton {
                visible: card.content.configured
                width: 20
                height: 20
                delivery: card.delivery
                provider: card.provider
                symbol: card.content.detailsSymbol || "flowchart"
                help: card.content.detailsHelp
                accessibleName: card.content.detailsName || help
            }
            DeckRefreshButton {
                objectName: "deliveryCardRefresh"
                visible: card.content.configured
                label: qsTr("Refresh")
                symbol: card.content.failed ? "clock.badge.exclamationmark" : "arrow.clockwise"
                size: 20
                color: card.content.failed ? DeliveryBandLogic.color("orange") : card.accent
                isBusy: card.delivery.state.deliverySyncing
                action: () => card.delivery.refreshDelivery()
            }
        }

        Item {
            id: body
            objectName: "deliveryCardBody"
            width: parent.width
            height: parent.height - header.height - 5

            CardSetupPrompt {
                objectName: "deliverySetup"
                anchors.fill: parent
                visible: card.model.body === DeliveryProviderCardModel.Setup
                message: card.content.setupMessage
                button: qsTr("Set up")
                tint: card.accent
                onAction: card.delivery.openModuleSettings(card.content.module)
            }

            CardLoadingRows {
                objectName: "deliveryLoading"
                width: parent.width
                visible: card.model.body === DeliveryProviderCardModel.Loading
                rows: 2
                label: card.content.loadingLabel
            }

            Column {
                objectName: "deliveryFace_" + card.content.face
                anchors.fill: parent
                visible: card.model.body === DeliveryProviderCardModel.Counts && card.model.face !== DeliveryProviderCardModel.Compact
                spacing: card.model.face === DeliveryProviderCardModel.Tall ? 6 : 4

                Row {
                    id: tiles
                    objectName: "deliveryCardTiles"
                    visible: card.content.showTiles
                    width: parent.width
                    spacing: 6

                    Repeater {
                        model: tiles.visible ? card.content.links : []

                        DeliveryMetricTile {
                            required property deliveryLinkTile modelData
                            link: modelData
                            width: (tiles.width - (card.content.links.length - 1) * 6) / card.content.links.length
                            height: card.content.tileHeight
                            tint: card.accent
                            countSize: card.content.countSize
                            onClicked: card.openLink(modelData)
                        }
                    }
                }

                Column {
                    id: rows
                    objectName: "deliveryCardRows"
                    visible: card.content.showRows
                    width: parent.width
                    spacing: 2

                    Repeater {
                        model: rows.visible ? card.content.links : []

                        CardPressStyle {
                            id: row
                            required property deliveryLinkTile modelData
                            width: rows.width
                            height: 24
                            pressed: rowArea.pressed && rowArea.containsMouse

                            Rectangle {
                                anchors.fill: parent
                                radius: 6
                                color: Qt.rgba(1, 1, 1, 0.05)
                            }
                            Symbol {
                                x: 6
                                width: 14
                                anchors.verticalCenter: parent.verticalCenter
                                name: row.modelData.symbol
                                size: 9
                                color: card.accent
                            }
                            Text {
                                x: 26
                                width: parent.width - 26 - rowCount.implicitWidth - 10
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.modelData.label
                                textFormat: Text.PlainText
                                font.pixelSize: 9
                                color: "white"
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            Text {
                                id: rowCount
                                objectName: "rowCount"
                                anchors.right: parent.right
                                anchors.rightMargin: 6
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.modelData.count
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: "white"
                            }
                            MouseArea {
                                id: rowArea
                                anchors.fill: parent
                                onClicked: card.openLink(row.modelData)
                            }
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData.accessibleName
                            Accessible.onPressAction: card.openLink(modelData)
                        }
                    }
                }
            }

            // The compact face: the first shortcut's count, its label, and the others in a line.
            CardPressStyle {
                id: compact
                objectName: "deliveryCompact"
                anchors.fill: parent
                visible: card.model.body === DeliveryProviderCardModel.Counts && card.model.face === DeliveryProviderCardModel.Compact
                pressed: compactArea.pressed && compactArea.containsMouse

                readonly property deliveryCardCompact face: card.content.compact

                Column {
                    anchors.fill: parent
                    spacing: 2

                    Text {
                        objectName: "compactCount"
                        text: compact.face.count ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 26
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    Text {
                        width: parent.width
                        text: compact.face.label ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.weight: Font.Medium
                        color: Qt.rgba(1, 1, 1, 0.8)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                Text {
                    objectName: "compactSummary"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    visible: text.length > 0
                    text: compact.face.summary ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    color: Qt.rgba(1, 1, 1, 0.55)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 7
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: compactArea
                    anchors.fill: parent
                    onClicked: card.openLink(card.content.links[0])
                }
                Accessible.role: Accessible.Button
                Accessible.name: face.accessibleName ?? ""
                Accessible.description: face.hint ?? ""
            }

            // The footer: this provider's failure, or when the counts were last updated.
            Row {
                objectName: "deliveryFooter"
                anchors.bottom: parent.bottom
                width: parent.width
                visible: card.model.body === DeliveryProviderCardModel.Counts && card.model.footer !== DeliveryProviderCardModel.NoFooter
                spacing: 3

                Symbol {
                    visible: card.model.footer === DeliveryProviderCardModel.Failed
                    name: "exclamationmark.triangle.fill"
                    size: 8
                    color: DeliveryBandLogic.color("orange")
                }
                Text {
                    objectName: "deliveryFooterText"
                    width: parent.width - 12
                    text: card.model.footer === DeliveryProviderCardModel.Failed ? card.content.failureText : card.content.updatedText
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    color: card.model.footer === DeliveryProviderCardModel.Failed ? DeliveryBandLogic.color("orange") : Qt.rgba(1, 1, 1, 0.55)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }
}
