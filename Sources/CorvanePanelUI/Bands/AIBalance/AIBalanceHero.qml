import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The featured assistant: with a balance, its ring, forecast, week and token lines and the
// five-hour sparkline; with tokens only, the large token figure; else one line saying
// balances appear later.
Item {
    id: hero
    objectName: "aiBalanceHero"

    /// The featured assistant, from the band's view model.
    property aiBalanceHeroContent content
    /// The balance's last five hours, worked out for the hero's width and 18 points.
    property list<point> sparkline
    readonly property int kind: content.kind
    readonly property string provider: content.provider
    readonly property string symbol: content.symbol.length > 0 ? content.symbol : "cpu"
    readonly property color tint: content.tint

    implicitHeight: kind === AIBalanceHeroContent.Balance ? balance.implicitHeight
                  : kind === AIBalanceHeroContent.Tokens ? tokenOnly.implicitHeight : none.implicitHeight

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
        visible: hero.kind === AIBalanceHeroContent.Balance
        width: parent.width
        spacing: 6

        Row {
            spacing: 10

            AIBalanceRing {
                anchors.verticalCenter: parent.verticalCenter
                remaining: hero.content.remaining
                weekly: hero.content.weekly
                tint: hero.tint
                size: 64
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: hero.width - 74
                spacing: 3

                ProviderTitle {
                    provider: hero.provider
                    iconURL: hero.content.iconURL
                    symbol: hero.symbol
                }
                Row {
                    id: forecast
                    objectName: "heroForecast"
                    spacing: 3
                    readonly property color colour: hero.content.forecastColor

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: hero.content.forecastSymbol.length > 0
                        name: hero.content.forecastSymbol
                        size: 9
                        color: forecast.colour
                    }
                    Text {
                        objectName: "heroForecastText"
                        text: hero.content.forecastText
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
                    visible: text.length > 0
                    text: hero.content.weekText
                }
                SmallLine {
                    objectName: "heroTokens"
                    visible: text.length > 0
                    text: hero.content.tokensText
                }
                SmallLine {
                    objectName: "heroActivity"
                    visible: text.length > 0
                    text: hero.content.activity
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
        visible: hero.kind === AIBalanceHeroContent.Tokens
        width: parent.width
        spacing: 4

        ProviderTitle {
            provider: hero.provider
            iconURL: hero.content.iconURL
            symbol: hero.symbol
        }
        Row {
            spacing: 4

            Text {
                id: figure
                objectName: "heroTokenFigure"
                text: hero.content.tokens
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
            visible: text.length > 0
            text: hero.content.weekTokens
            font.pixelSize: 9
        }
        SmallLine {
            visible: text.length > 0
            text: hero.content.activity
            font.weight: Font.Normal
        }
    }

    Text {
        id: none
        objectName: "heroNone"
        visible: hero.kind === AIBalanceHeroContent.NoHero
        width: parent.width
        text: qsTr("Balances appear when a tool reports one.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 9
        color: Qt.rgba(1, 1, 1, 0.55)
    }
}
