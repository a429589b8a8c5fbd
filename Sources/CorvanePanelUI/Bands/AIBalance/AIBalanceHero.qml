import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The featured assistant: with a balance, its ring, forecast, week and token lines and the
// five-hour sparkline; with tokens only, the large token figure; else one line saying
// balances appear later.
Item {
    id: hero
    objectName: "aiBalanceHero"

    // "balance", "tokens" or "none".
    property string kind: "none"
    property string provider
    property string symbol: "cpu"
    property url iconURL
    property real remaining: 0
    property real weekly: NaN
    property color tint: "purple"
    // "out", "runsOut", "lasts" or "pace".
    property string forecastKind: "pace"
    property string forecastText
    property string weekText
    property string tokensText
    property string activity
    property string tokens
    property string weekTokens
    property list<point> sparkline
    // The sparkline's drawing area; its points are worked out for it.
    readonly property real sparklineWidth: width

    implicitHeight: kind === "balance" ? balance.implicitHeight
                  : kind === "tokens" ? tokenOnly.implicitHeight : none.implicitHeight

    component ProviderTitle: Row {
        id: title

        property string provider
        property url iconURL
        property string symbol

        spacing: 5

        AIProviderIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: title.provider
            iconURL: title.iconURL
            symbol: title.symbol
            size: 13
        }
        Text {
            objectName: "heroProvider"
            anchors.verticalCenter: parent.verticalCenter
            text: title.provider
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: "white"
            maximumLineCount: 1
        }
    }

    component SmallLine: Text {
        width: parent ? parent.width : implicitWidth
        textFormat: Text.PlainText
        font.pixelSize: 8
        font.weight: Font.Medium
        color: Qt.rgba(1, 1, 1, 0.55)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Column {
        id: balance
        visible: hero.kind === "balance"
        width: parent.width
        spacing: 6

        Row {
            spacing: 10

            AIBalanceRing {
                anchors.verticalCenter: parent.verticalCenter
                remaining: hero.remaining
                weekly: hero.weekly
                tint: hero.tint
                size: 64
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: hero.width - 74
                spacing: 3

                ProviderTitle {
                    provider: hero.provider
                    iconURL: hero.iconURL
                    symbol: hero.symbol
                }
                Row {
                    id: forecast
                    objectName: "heroForecast"
                    spacing: 3
                    readonly property bool outUntilReset: hero.forecastKind === "out"
                    readonly property color colour: hero.forecastKind === "out" ? AIBalanceBandLogic.tintColor("red", hero.tint)
                                                  : hero.forecastKind === "runsOut" ? AIBalanceBandLogic.tintColor("orange", hero.tint)
                                                  : hero.forecastKind === "lasts" ? AIBalanceBandLogic.tintColor("green", hero.tint)
                                                  : Qt.rgba(1, 1, 1, 0.65)

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: hero.forecastKind !== "pace"
                        name: forecast.outUntilReset ? "xmark.octagon.fill"
                            : hero.forecastKind === "runsOut" ? "exclamationmark.triangle.fill" : "checkmark.circle.fill"
                        size: 9
                        color: forecast.colour
                    }
                    Text {
                        objectName: "heroForecastText"
                        text: hero.forecastText
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        font.weight: Font.DemiBold
                        color: forecast.colour
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        width: Math.min(implicitWidth, hero.width - 90)
                    }
                }
                SmallLine {
                    objectName: "heroWeek"
                    visible: hero.weekText !== ""
                    text: hero.weekText
                }
                SmallLine {
                    objectName: "heroTokens"
                    visible: hero.tokensText !== ""
                    text: hero.tokensText
                }
                SmallLine {
                    objectName: "heroActivity"
                    visible: hero.activity !== ""
                    text: hero.activity
                    font.weight: Font.Normal
                }
            }
        }
        AIBalanceSparkline {
            width: parent.width
            height: 18
            points: hero.sparkline
            tint: hero.tint
        }
    }

    Column {
        id: tokenOnly
        visible: hero.kind === "tokens"
        width: parent.width
        spacing: 4

        ProviderTitle {
            provider: hero.provider
            iconURL: hero.iconURL
            symbol: hero.symbol
        }
        Row {
            spacing: 4

            Text {
                id: figure
                objectName: "heroTokenFigure"
                text: hero.tokens
                textFormat: Text.PlainText
                font.pixelSize: 26
                font.bold: true
                color: "white"
            }
            Text {
                anchors.baseline: figure.baseline
                text: qsTr("tokens · 5h")
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.weight: Font.DemiBold
                color: Qt.rgba(1, 1, 1, 0.55)
            }
        }
        SmallLine {
            objectName: "heroWeekTokens"
            visible: hero.weekTokens !== ""
            text: hero.weekTokens
            font.pixelSize: 9
        }
        SmallLine {
            visible: hero.activity !== ""
            text: hero.activity
            font.weight: Font.Normal
        }
    }

    Text {
        id: none
        objectName: "heroNone"
        visible: hero.kind === "none"
        width: parent.width
        text: qsTr("Balances appear when a tool reports one.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 9
        color: Qt.rgba(1, 1, 1, 0.55)
    }
}
