pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The AI coding assistants' balances: the header with the hero's reset and a refresh, the hero
// (lowest balance, else most tokens) beside a divider, and the other assistants as tiles, two
// to a row where there is room, else the first two and a count. The time-relative texts follow
// a minute's tick while the band shows.
Item {
    id: band
    objectName: "AIBalanceBand"

    required property AIUsageFeature usage
    readonly property AIUsageState meters: usage.state
    property color accent: PanelViewDefaults.bandAccent("AIBalanceBand")
    // The moment the texts are worked out for: the model's time at the last tick.
    property date now: usage.now()

    readonly property aiBalanceBandContent content: viewModel.content
    readonly property bool empty: content.empty
    // Two tile columns fit beside the hero.
    readonly property real tilesWidth: width - 20 - 172 - 24 - 0.5
    readonly property bool wide: tilesWidth >= 2 * 150 + 6
    readonly property real cellWidth: (tilesWidth - 6) / 2

    implicitWidth: 560
    implicitHeight: 150

    AIBalanceBandModel {
        id: viewModel
        state: band.meters
        now: band.now
        accent: band.accent
        sparklineWidth: 172
        sparklineHeight: 18
    }

    Timer {
        interval: 60000
        repeat: true
        running: band.visible
        onTriggered: band.now = band.usage.now()
    }

    Column {
        x: 10
        y: 8
        width: parent.width - 20
        height: parent.height - 16
        spacing: 7

        DeckCardHeader {
            id: header
            objectName: "aiBalanceHeader"
            width: parent.width
            symbol: "sparkles"
            title: qsTr("AI BALANCE")
            tint: band.accent

            Row {
                spacing: 6

                Row {
                    objectName: "aiResetLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: band.content.resetText.length > 0
                    spacing: 2

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow.clockwise"
                        size: 7
                        color: header.tint
                    }
                    Text {
                        objectName: "aiResetText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: band.content.resetText
                        textFormat: Text.PlainText
                        font: header.font
                        color: header.tint
                    }
                    HoverHandler { id: resetHover }
                    ToolTip.text: qsTr("5-hour window resets in %1").arg(band.content.resetText)
                    ToolTip.visible: resetHover.hovered
                    ToolTip.delay: 600
                }
                DeckRefreshButton {
                    objectName: "aiRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Refresh AI usage")
                    symbol: "arrow.triangle.2.circlepath"
                    size: 20
                    color: band.accent
                    isBusy: band.meters.aiUsageRefreshing
                    action: () => band.usage.refreshAIUsageNow()
                }
            }
        }

        Column {
            objectName: "aiEmpty"
            visible: band.empty
            width: parent.width
            height: parent.height - header.height - 7
            spacing: 4
            topPadding: Math.max(0, (height - implicitHeight) / 2)

            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "sparkles"
                size: 20
                color: band.accent
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No AI tools detected")
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.DemiBold
                color: "white"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Codex, Claude Code and Antigravity are read locally.")
                textFormat: Text.PlainText
                font.pixelSize: 8
                color: Qt.rgba(1, 1, 1, 0.55)
            }
        }

        Row {
            objectName: "aiContent"
            visible: !band.empty
            width: parent.width
            height: parent.height - header.height - 7
            spacing: 12

            AIBalanceHero {
                objectName: "aiBalanceHero"
                width: viewModel.sparklineWidth
                content: band.content.hero
                sparkline: viewModel.sparkline
            }

            Rectangle {
                objectName: "aiDivider"
                width: 0.5
                height: parent.height
                color: Qt.rgba(1, 1, 1, 0.08)
            }

            Item {
                id: tiles
                width: band.tilesWidth
                height: parent.height

                Grid {
                    objectName: "aiWideTiles"
                    visible: band.wide
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 2
                    columnSpacing: 6
                    rowSpacing: 6

                    Repeater {
                        model: band.wide ? band.content.tiles : []

                        ProviderTile {
                            width: band.cellWidth
                        }
                    }
                    AIInstalledTile {
                        visible: band.wide && band.content.installedCell
                        width: band.cellWidth
                        content: band.content
                    }
                    // Keeps the two columns lined up under an odd last row.
                    Item {
                        visible: band.wide && band.content.placeholderCell
                        width: band.cellWidth
                        height: 0
                    }
                }

                Column {
                    objectName: "aiNarrowTiles"
                    visible: !band.wide
                    width: parent.width
                    spacing: 6

                    Repeater {
                        model: band.wide ? [] : band.content.narrowTiles

                        ProviderTile {
                            width: tiles.width
                        }
                    }
                    Text {
                        objectName: "aiMoreText"
                        visible: band.content.narrowHidden > 0
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("+%1 more. Widen the notch to see all").arg(band.content.narrowHidden)
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.weight: Font.Medium
                        color: Qt.rgba(1, 1, 1, 0.55)
                    }
                }
            }
        }
    }

    // A provider tile from one of the content's tiles.
    component ProviderTile: AIProviderTile {
        required property aiBalanceTileContent modelData

        provider: modelData.provider
        symbol: modelData.symbol
        iconURL: modelData.iconURL
        metric: modelData.metric
        metricTinted: modelData.metricTinted
        tint: modelData.tint
        tooltip: modelData.tooltip
        barShown: modelData.barShown
        barTokens: modelData.barTokens
        barFill: modelData.barFill
        marker: modelData.marker
        activity: modelData.activity
    }
}
