pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The weather feature's forecast, in one of four layouts chosen from the space under the header:
// small (temperature, place and range), wide (the current block beside the hour strip), tall
// (the current block over three days) or large (block and hours over days with range bars).
// Without a forecast: loading rows while a place is known, else a prompt to set one up.
Item {
    id: card

    /// The place settings shared with prayer times.
    required property LocationFeature location
    required property WeatherFeature weather
    property color accent: "cyan"

    readonly property WeatherCardModel model: WeatherCardModel {
        state: card.weather.state
        location: card.location.state
        width: body.width
        height: body.height
    }
    readonly property bool hasForecast: model.hasForecast
    readonly property bool roomy: model.roomy
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    implicitWidth: 150
    implicitHeight: 113

    // A changed temperature counts to the new reading on the state spring; at once under reduce
    // motion, while the card is hidden, and for the first forecast (it appears, nothing changed).
    DeckFollower {
        id: shownDegrees
        objectName: "weatherTemperatureMotion"
        target: card.model.currentDegrees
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
            ToolTip.text: refreshArea.containsMouse ? card.model.refreshHelp(new Date()) : ""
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
            visible: !card.hasForecast && card.model.hasPlace
            rows: 2
            label: qsTr("Loading weather…")
        }
        CardSetupPrompt {
            objectName: "weatherSetUp"
            anchors.fill: parent
            visible: !card.hasForecast && !card.model.hasPlace
            message: qsTr("Set your city to see the weather.")
            button: qsTr("Set up")
            tint: card.accent
            onAction: card.weather.openDashboardPage("Studio")
        }

        // Small: temperature and icon at the top, place and range at the bottom.
        Item {
            objectName: "weatherSmall"
            anchors.fill: parent
            visible: card.hasForecast && card.model.layout === WeatherCardModel.Small
            Row {
                spacing: 6
                Text {
                    objectName: "weatherTemperature"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.model.degrees(Math.round(shownDegrees.value))
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 26
                    font.weight: Font.DemiBold
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.model.symbol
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
                    text: card.model.city
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 9
                    font.weight: Font.DemiBold
                }
                Text {
                    text: card.model.rangeText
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
                    text: card.model.degrees(Math.round(shownDegrees.value))
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.model.symbol
                    size: 20
                    color: "white"
                }
            }
            Text {
                width: parent.width
                text: card.model.condition
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 9
                font.weight: Font.DemiBold
            }
            Text {
                width: parent.width
                text: card.model.city
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: card.secondary
                font.pixelSize: 8
            }
            Text {
                text: card.model.rangeText
                textFormat: Text.PlainText
                color: card.secondary
                font.pixelSize: 8
            }
            Row {
                id: details
                readonly property string humidity: card.model.humidityText
                readonly property string wind: card.model.windText
                objectName: "weatherDetails"
                visible: current.showsDetails && (humidity.length > 0 || wind.length > 0)
                topPadding: 2
                spacing: 8
                Row {
                    visible: details.humidity.length > 0
                    spacing: 2
                    Symbol { name: "humidity.fill"; size: 8; color: card.secondary }
                    Text { text: details.humidity; textFormat: Text.PlainText; color: card.secondary; font.pixelSize: 8 }
                }
                Row {
                    visible: details.wind.length > 0
                    spacing: 2
                    Symbol { name: "wind"; size: 8; color: card.secondary }
                    Text { text: details.wind; textFormat: Text.PlainText; color: card.secondary; font.pixelSize: 8 }
                }
            }
        }

        // Hour cells sharing the strip's width equally: six when roomy, else four.
        component HourStrip: Row {
            id: strip
            // How many hours the forecast fills.
            readonly property int shown: hourCells.count
            Repeater {
                id: hourCells
                model: card.model.hours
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

        // The layout's day rows: label, icon, low, range bar (or a gap), high.
        component DayList: Column {
            id: list
            property bool showsBars: false
            readonly property real trackWidth: card.model.dayTrackWidth
            spacing: 4
            Repeater {
                model: card.model.days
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
            visible: card.hasForecast && card.model.layout === WeatherCardModel.Wide
            spacing: 10
            Current { width: card.roomy ? 120 : 92; showsDetails: card.roomy }
            Rectangle { width: 1; height: parent.height; color: Qt.rgba(1, 1, 1, 0.08) }
            HourStrip {
                objectName: "weatherWideHours"
                width: parent.width - (card.roomy ? 120 : 92) - 1 - 2 * wide.spacing
            }
        }

        Column {
            objectName: "weatherTall"
            anchors.fill: parent
            visible: card.hasForecast && card.model.layout === WeatherCardModel.Tall
            spacing: 8
            Current { width: parent.width; showsDetails: true }
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
            DayList { objectName: "weatherTallDays"; width: parent.width }
        }

        Column {
            objectName: "weatherLarge"
            anchors.fill: parent
            visible: card.hasForecast && card.model.layout === WeatherCardModel.Large
            spacing: 8
            Row {
                id: largeHours
                width: parent.width
                spacing: 10
                Current { width: 122; showsDetails: true }
                HourStrip {
                    objectName: "weatherLargeHours"
                    width: parent.width - 122 - largeHours.spacing
                }
            }
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
            DayList {
                objectName: "weatherLargeDays"
                width: parent.width
                showsBars: true
            }
        }
    }
}
