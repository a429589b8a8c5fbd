pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.Features
import Corvane.DashboardUI

// The Overview's weather card: the temperature and place, the condition with the day's high
// and low, the coming hours and the source, or a status line while there is no reading.
DashboardCard {
    id: card

    required property WeatherState weatherState
    required property OverviewFigures figures

    title: qsTr("Weather")
    symbol: figures.weatherSymbol
    accent: Appearance.systemColor("cyan", dark)

    StatusMessage {
        objectName: "weatherStatus"
        visible: !card.figures.hasWeather
        message: card.figures.weatherMessage
        symbol: card.figures.weatherMessageSymbol
        dark: card.dark
        Layout.fillWidth: true
    }
    RowLayout {
        visible: card.figures.hasWeather
        Layout.fillWidth: true

        Text {
            objectName: "temperature"
            text: card.figures.temperature
            textFormat: Text.PlainText
            font.pixelSize: 30
            font.bold: true
            color: DashboardSurfaceStyle.textColor(card.dark, 0)
            Layout.alignment: Qt.AlignBaseline
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "weatherCity"
            text: card.figures.weatherCity
            textFormat: Text.PlainText
            color: DashboardSurfaceStyle.textColor(card.dark, 1)
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.alignment: Qt.AlignBaseline
        }
    }
    Text {
        objectName: "conditionLine"
        visible: card.figures.hasWeather
        text: card.figures.conditionLine
        textFormat: Text.PlainText
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(card.dark, 1)
        Layout.fillWidth: true
    }
    RowLayout {
        objectName: "weatherHours"
        visible: card.figures.hasWeather && card.figures.weatherHours.length > 0
        Layout.topMargin: 2
        Layout.fillWidth: true

        Repeater {
            model: card.figures.weatherHours

            ColumnLayout {
                id: hourCell
                required property overviewWeatherHour modelData
                spacing: 2
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                Text {
                    text: hourCell.modelData.hour
                    textFormat: Text.PlainText
                    font: DashboardFonts.caption2
                    color: DashboardSurfaceStyle.textColor(card.dark, 1)
                    Layout.alignment: Qt.AlignHCenter
                }
                Symbol {
                    name: hourCell.modelData.symbol
                    size: 13
                    color: DashboardSurfaceStyle.textColor(card.dark, 0)
                    Layout.alignment: Qt.AlignHCenter
                }
                Text {
                    text: hourCell.modelData.temperature
                    textFormat: Text.PlainText
                    font: DashboardFonts.caption
                    color: DashboardSurfaceStyle.textColor(card.dark, 0)
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
    SourceFooter {
        visible: card.figures.hasWeather
        source: "MET Norway"
        updatedAt: card.weatherState.hasWeatherUpdatedAt ? card.weatherState.weatherUpdatedAt : new Date(NaN)
        dark: card.dark
    }
}
