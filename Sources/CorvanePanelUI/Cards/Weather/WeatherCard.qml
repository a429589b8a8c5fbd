pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core
import Corvane.Features

// The weather feature's forecast, in one of four layouts chosen from the space under the header:
// small (temperature, place and range), wide (the current block beside the hour strip), tall
// (the current block over three days) or large (block and hours over days with range bars).
// Without a forecast: loading rows while a place is known, else a prompt to set one up.
Item {
    id: card

    /// The place settings shared with prayer times.
    /// The place settings shared with prayer times.
    required property LocationFeature location
    required property WeatherFeature weather
    property color accent: "cyan"

    readonly property WeatherState weatherState: weather.state
    readonly property bool fahrenheit: weatherState.weatherUsesFahrenheit
    readonly property bool hasForecast: WeatherCardLogic.hasForecast(weatherState.weather)
    readonly property bool hasPlace: WeatherCardLogic.hasPlace(weatherState.weatherCity, location.state.city,
                                                               location.state.useCurrentLocation)
    readonly property string layout: WeatherCardLogic.layout(body.width, body.height)
    readonly property bool roomy: WeatherCardLogic.isRoomy(body.width)
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    implicitWidth: 150
    implicitHeight: 113

    // A changed temperature counts to the new reading on the state spring; at once under reduce
    // motion, while the card is hidden, and for the first forecast (it appears, nothing changed).
    DeckFollower {
        id: shownDegrees
        objectName: "weatherTemperatureMotion"
        target: WeatherCardLogic.currentDegrees(card.weatherState.weather, card.fahrenheit)
        animation: DeckMotion.state
        instant: Motion.reduce
    }
    // Held back to the end of the change, so the first forecast's reading lands while the
    // follower still rests, whichever binding Qt updates first.
    Binding {
        target: shownDegrees
        property: "active"
        value: card.visible && card.hasForecast
        delayed: true
    }

    DeckCardHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        symbol: "cloud.sun.fill"
        title: "WEATHER"
        tint: card.accent

        PressScaleStyle {
            objectName: "weatherRefresh"
            visible: card.hasForecast
            width: 14
            height: 14
            pressed: refreshArea.pressed && refreshArea.containsMouse
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Refresh weather")
            Accessible.onPressAction: card.weather.refreshWeather()
            Symbol {
                anchors.centerIn: parent
                name: "arrow.clockwise"
                size: 8
                color: card.accent
            }
            MouseArea {
                id: refreshArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: card.weather.refreshWeather()
            }
            // How long ago the forecast came, worked out as the pointer arrives; shown whole,
            // kept inside the panel's window even at its edge.
            ToolTip.text: refreshArea.containsMouse ? WeatherCardLogic.refreshHelp(card.weatherState, new Date()) : ""
            ToolTip.visible: refreshArea.containsMouse
            ToolTip.delay: 600
            Accessible.description: ToolTip.text
        }
    }

    Item {
        id: body
        objectName: "weatherBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom

        CardLoadingRows {
            objectName: "weatherLoading"
            anchors.fill: parent
            visible: !card.hasForecast && card.hasPlace
            rows: 2
            label: qsTr("Loading weather…")
        }
        CardSetupPrompt {
            objectName: "weatherSetUp"
            anchors.fill: parent
            visible: !card.hasForecast && !card.hasPlace
            message: qsTr("Set your city to see the weather.")
            button: qsTr("Set up")
            tint: card.accent
            onAction: card.weather.openDashboardPage("Studio")
        }

        // Small: temperature and icon at the top, place and range at the bottom.
        Item {
            objectName: "weatherSmall"
            anchors.fill: parent
            visible: card.hasForecast && card.layout === "small"
            Row {
                spacing: 6
                Text {
                    objectName: "weatherTemperature"
                    anchors.verticalCenter: parent.verticalCenter
                    text: WeatherCardLogic.degrees(Math.round(shownDegrees.value))
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 26
                    font.weight: Font.DemiBold
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: WeatherCardLogic.symbol(card.weatherState.weather)
                    size: 22
                    color: "white"
                }
            }
            Column {
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: 2
                Text {
                    width: parent.width
                    text: WeatherCardLogic.city(card.weatherState.weather)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 9
                    font.weight: Font.DemiBold
                }
                Text {
                    text: WeatherCardLogic.rangeText(card.weatherState.weather, card.fahrenheit)
                    textFormat: Text.PlainText
                    color: card.secondary
                    font.pixelSize: 8
                }
            }
        }

        // The current block: temperature and icon, condition, place, range and details.
        component Current: Column {
            id: current
            property bool showsDetails: false
            spacing: 2
            Row {
                spacing: 6
                Text {
                    objectName: "weatherTemperature"
                    anchors.verticalCenter: parent.verticalCenter
                    text: WeatherCardLogic.degrees(Math.round(shownDegrees.value))
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: WeatherCardLogic.symbol(card.weatherState.weather)
                    size: 20
                    color: "white"
                }
            }
            Text {
                width: parent.width
                text: WeatherCardLogic.condition(card.weatherState.weather)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 9
                font.weight: Font.DemiBold
            }
            Text {
                width: parent.width
                text: WeatherCardLogic.city(card.weatherState.weather)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: card.secondary
                font.pixelSize: 8
            }
            Text {
                text: WeatherCardLogic.rangeText(card.weatherState.weather, card.fahrenheit)
                textFormat: Text.PlainText
                color: card.secondary
                font.pixelSize: 8
            }
            Row {
                id: details
                readonly property string humidity: WeatherCardLogic.humidityText(card.weatherState.weather)
                readonly property string wind: WeatherCardLogic.windText(card.weatherState.weather, card.fahrenheit)
                objectName: "weatherDetails"
                visible: current.showsDetails && (humidity !== "" || wind !== "")
                topPadding: 2
                spacing: 8
                Row {
                    visible: details.humidity !== ""
                    spacing: 2
                    Symbol { name: "humidity.fill"; size: 8; color: card.secondary }
                    Text { text: details.humidity; textFormat: Text.PlainText; color: card.secondary; font.pixelSize: 8 }
                }
                Row {
                    visible: details.wind !== ""
                    spacing: 2
                    Symbol { name: "wind"; size: 8; color: card.secondary }
                    Text { text: details.wind; textFormat: Text.PlainText; color: card.secondary; font.pixelSize: 8 }
                }
            }
        }

        // Hour cells sharing the strip's width equally.
        component HourStrip: Row {
            id: strip
            property int count: 4
            // How many hours the forecast fills.
            readonly property int shown: hourCells.count
            Repeater {
                id: hourCells
                model: WeatherCardLogic.hours(card.weatherState.weather, strip.count, card.fahrenheit)
                delegate: Column {
                    id: hourCell
                    required property weatherHourCell modelData
                    width: hourCells.count > 0 ? strip.width / hourCells.count : 0
                    spacing: 4
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: hourCell.modelData.label
                        textFormat: Text.PlainText
                        color: card.secondary
                        font.pixelSize: 8
                        font.weight: Font.Medium
                    }
                    Symbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 16
                        name: hourCell.modelData.symbol
                        size: 13
                        color: "white"
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: hourCell.modelData.temperature
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                    }
                }
            }
        }

        // Day rows: label, icon, low, range bar (or a gap), high.
        component DayList: Column {
            id: list
            property int count: 3
            property bool showsBars: false
            readonly property real trackWidth: Math.max(2, width - 38 - 16 - 26 - 26 - 4 * 6)
            spacing: 4
            Repeater {
                model: WeatherCardLogic.days(card.weatherState.weather, list.count, card.fahrenheit, list.trackWidth)
                delegate: Row {
                    id: dayRow
                    required property weatherDayRow modelData
                    spacing: 6
                    Text {
                        width: 38
                        text: dayRow.modelData.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "white"
                        font.pixelSize: 9
                        font.weight: Font.Medium
                    }
                    Symbol { width: 16; name: dayRow.modelData.symbol; size: 11; color: "white" }
                    Text {
                        width: 26
                        horizontalAlignment: Text.AlignRight
                        text: dayRow.modelData.low
                        textFormat: Text.PlainText
                        color: card.secondary
                        font.pixelSize: 9
                    }
                    Item {
                        width: list.showsBars ? list.trackWidth : 2
                        height: 12
                        Rectangle {
                            visible: list.showsBars
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 4
                            radius: 2
                            color: Qt.rgba(1, 1, 1, 0.1)
                        }
                        Rectangle {
                            objectName: "weatherRangeBar"
                            visible: list.showsBars
                            anchors.verticalCenter: parent.verticalCenter
                            x: dayRow.modelData.barOffset
                            width: dayRow.modelData.barWidth
                            height: 4
                            radius: 2
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: Appearance.systemColor("cyan", true) }
                                GradientStop { position: 0.5; color: Appearance.systemColor("yellow", true) }
                                GradientStop { position: 1; color: Appearance.systemColor("orange", true) }
                            }
                        }
                    }
                    Text {
                        width: 26
                        text: dayRow.modelData.high
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 9
                        font.weight: Font.DemiBold
                    }
                }
            }
        }

        Row {
            id: wide
            objectName: "weatherWide"
            anchors.fill: parent
            visible: card.hasForecast && card.layout === "wide"
            spacing: 10
            Current { width: card.roomy ? 120 : 92; showsDetails: card.roomy }
            Rectangle { width: 1; height: parent.height; color: Qt.rgba(1, 1, 1, 0.08) }
            HourStrip {
                objectName: "weatherWideHours"
                width: parent.width - (card.roomy ? 120 : 92) - 1 - 2 * wide.spacing
                count: card.roomy ? 6 : 4
            }
        }

        Column {
            objectName: "weatherTall"
            anchors.fill: parent
            visible: card.hasForecast && card.layout === "tall"
            spacing: 8
            Current { width: parent.width; showsDetails: true }
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
            DayList { objectName: "weatherTallDays"; width: parent.width; count: 3 }
        }

        Column {
            objectName: "weatherLarge"
            anchors.fill: parent
            visible: card.hasForecast && card.layout === "large"
            spacing: 8
            Row {
                id: largeHours
                width: parent.width
                spacing: 10
                Current { width: 122; showsDetails: true }
                HourStrip {
                    objectName: "weatherLargeHours"
                    width: parent.width - 122 - largeHours.spacing
                    count: card.roomy ? 6 : 4
                }
            }
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
            DayList {
                objectName: "weatherLargeDays"
                width: parent.width
                count: card.roomy ? 5 : 4
                showsBars: true
            }
        }
    }
}
