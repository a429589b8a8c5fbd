pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The GA4 property's figures: the header with the page's range, a warning while the last
// refresh failed, the update time and a refresh; below it the set-up state until a snapshot
// arrives, then five pages to swipe through (overview, trend, channels, pages, audience).
Item {
    id: band
    objectName: "GoogleAnalyticsBand"

    required property AnalyticsFeature analyticsFeature
    readonly property AnalyticsState analytics: analyticsFeature.state
    property color accent: PanelViewDefaults.bandAccent("GoogleAnalyticsBand")
    // The page shown; every band starts on the overview.
    property string page: "overview"
    // Where the update time is measured from: the wall clock, or a CardTime a test moves.
    property CardTime time: null

    readonly property analyticsBandContent content: {
        // The snapshot is a value QML has no type for; its flag, on the same change signal,
        // makes the content follow it.
        band.analytics.hasGaSnapshot
        band.analytics.gaStatus
        band.analytics.gaPropertyID
        band.analytics.gaServiceAccountEmail
        return AnalyticsBandLogic.content(band.analytics)
    }
    readonly property bool hasSnapshot: content.hasSnapshot

    function select(raw: string) {
        page = AnalyticsBandLogic.pageOf(raw)
    }
    // Every tile's click: the trend page, when there is a breakdown to show it.
    function showTrend() {
        if (hasSnapshot && content.hasBreakdown)
            page = "trend"
    }

    // The list sets its own index while it is swiped, so the band moves it by hand.
    onPageChanged: pages.currentIndex = AnalyticsBandLogic.pageIndex(page)

    implicitWidth: 620
    implicitHeight: 168

    // The update time is said again every 30 seconds while it shows.
    CardClock {
        id: clock
        objectName: "analyticsUpdatedTick"
        period: 30
        running: band.visible && band.hasSnapshot
        source: band.time
    }

    Column {
        x: 10
        y: 8
        width: parent.width - 20
        height: parent.height - 16
        spacing: 7

        DeckCardHeader {
            id: header
            objectName: "analyticsHeader"
            width: parent.width
            symbol: "chart.xyaxis.line"
            title: qsTr("ANALYTICS")
            tint: band.accent

            Row {
                spacing: 6

                Rectangle {
                    objectName: "rangeLabel"
                    visible: band.hasSnapshot
                    anchors.verticalCenter: parent.verticalCenter
                    width: rangeText.implicitWidth + 12
                    height: 15
                    radius: 7.5
                    color: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.16)
                    Text {
                        id: rangeText
                        objectName: "rangeText"
                        anchors.centerIn: parent
                        text: AnalyticsBandLogic.rangeLabel(band.page)
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 7
                        font.bold: true
                        color: band.accent
                        Behavior on text {
                            enabled: !Motion.reduce
                            SequentialAnimation {
                                NumberAnimation { target: rangeText; property: "opacity"; to: 0; duration: 75 }
                                PropertyAction {}
                                NumberAnimation { target: rangeText; property: "opacity"; to: 1; duration: 75; easing.type: Easing.OutQuad }
                            }
                        }
                    }
                }
                Symbol {
                    objectName: "analyticsWarning"
                    visible: band.hasSnapshot && band.content.status.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    name: "exclamationmark.triangle.fill"
                    size: 9
                    color: "orange"
                    HoverHandler { id: warningHover }
                    ToolTip.visible: warningHover.hovered
                    ToolTip.text: band.content.status
                }
                Text {
                    objectName: "analyticsUpdated"
                    visible: band.hasSnapshot
                    anchors.verticalCenter: parent.verticalCenter
                    text: AnalyticsBandLogic.updatedText(band.content.updatedAt, clock.now)
                    textFormat: Text.PlainText
                    font.pixelSize: 7
                    color: Qt.rgba(1, 1, 1, 0.55)
                }
                DeckRefreshButton {
                    objectName: "analyticsRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Refresh Google Analytics")
                    symbol: "arrow.clockwise"
                    size: 20
                    color: band.accent
                    enabled: band.content.connected
                    opacity: enabled ? 1 : 0.4
                    action: () => band.analyticsFeature.refreshGoogleAnalyticsNow()
                }
            }
        }

        // No snapshot yet: what is missing, or that it loads.
        Item {
            objectName: "analyticsSetup"
            visible: !band.hasSnapshot
            width: parent.width
            height: parent.height - header.height - 7

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 5
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "chart.xyaxis.line"
                    size: 20
                    color: band.accent
                }
                Text {
                    objectName: "setupTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: band.content.setupTitle
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: "white"
                }
                Text {
                    objectName: "setupStatus"
                    visible: text.length > 0
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: band.content.status
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    color: "orange"
                }
                CardPill {
                    objectName: "setupButton"
                    visible: !band.content.connected
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: qsTr("Set up in Settings")
                    symbol: "gearshape"
                    tint: band.accent
                    onClicked: band.analyticsFeature.openDashboardPage("Extensions")
                }
            }
        }

        // The five pages; a swipe or a dot selects one.
        Item {
            objectName: "analyticsCarousel"
            visible: band.hasSnapshot
            width: parent.width
            height: parent.height - header.height - 7

            ListView {
                id: pages
                objectName: "analyticsPages"
                width: parent.width
                height: parent.height - 10
                clip: true
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                preferredHighlightBegin: 0
                preferredHighlightEnd: width
                highlightMoveDuration: Motion.reduce ? 0 : 250
                boundsBehavior: Flickable.StopAtBounds
                model: AnalyticsBandLogic.pages
                onCurrentIndexChanged: if (currentIndex >= 0) band.select(AnalyticsBandLogic.pages[currentIndex])
                delegate: ContextLoader {
                    id: pageLoader
                    required property string modelData
                    readonly property int kind: AnalyticsBandLogic.pageKind(modelData)
                    width: pages.width
                    height: pages.height
                    // Made when shown, so each page's bars grow as it comes on screen.
                    active: band.hasSnapshot && ListView.isCurrentItem
                    sourceComponent: {
                        if (kind === AnalyticsBandLogic.Overview)
                            return overviewPage
                        if (!band.content.hasBreakdown)
                            return unavailablePage
                        if (kind === AnalyticsBandLogic.Trend)
                            return trendPage
                        if (kind === AnalyticsBandLogic.Audience)
                            return audiencePage
                        return kind === AnalyticsBandLogic.Channels ? channelsPage : pagesPage
                    }
                }
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5
                Repeater {
                    model: AnalyticsBandLogic.pages
                    Rectangle {
                        id: dot
                        objectName: "pageDot"
                        required property string modelData
                        width: 5
                        height: 5
                        radius: 2.5
                        color: modelData === band.page ? band.accent : Qt.rgba(1, 1, 1, 0.25)
                        TapHandler { onTapped: band.select(dot.modelData) }
                    }
                }
            }
        }
    }

    Component {
        id: overviewPage
        Item {
            objectName: "overviewPage"
            Column {
                id: live
                objectName: "liveColumn"
                width: 128
                spacing: 4
                Row {
                    spacing: 5
                    Item {
                        width: 12
                        height: 12
                        Rectangle {
                            objectName: "liveHalo"
                            visible: band.content.live
                            anchors.fill: parent
                            radius: 6
                            color: Qt.rgba(0.2, 0.78, 0.35, 0.25)
                        }
                        Rectangle {
                            objectName: "liveDot"
                            anchors.centerIn: parent
                            width: 6
                            height: 6
                            radius: 3
                            color: band.content.live ? "#34C759" : Qt.rgba(1, 1, 1, 0.55)
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("LIVE · 30 MIN")
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 7
                        font.bold: true
                        color: Qt.rgba(1, 1, 1, 0.55)
                    }
                }
                Row {
                    spacing: 4
                    Text {
                        id: activeNumber
                        objectName: "activeNow"
                        text: band.content.activeNow
                        textFormat: Text.PlainText
                        font.pixelSize: 26
                        font.bold: true
                        color: "white"
                    }
                    Text {
                        objectName: "visitorsWord"
                        anchors.baseline: activeNumber.baseline
                        text: band.content.visitorsWord
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.weight: Font.DemiBold
                        color: Qt.rgba(1, 1, 1, 0.55)
                    }
                }
                GAMinuteBars {
                    objectName: "minuteBars"
                    width: live.width
                    height: 22
                    readouts: band.content.minuteReadouts
                    heights: band.content.minuteHeights
                    tint: band.accent
                }
                Item {
                    objectName: "topPageRow"
                    visible: band.content.hasTopPage
                    width: live.width
                    height: 12
                    Symbol {
                        id: topIcon
                        anchors.verticalCenter: parent.verticalCenter
                        name: "doc.text"
                        size: 7
                        color: band.accent
                    }
                    Text {
                        anchors.left: topIcon.right
                        anchors.leftMargin: 4
                        anchors.right: topValue.left
                        anchors.rightMargin: 2
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: band.content.topPageLabel
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.weight: Font.Medium
                        color: "white"
                    }
                    Text {
                        id: topValue
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: band.content.topPageValue
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.bold: true
                        color: Qt.rgba(1, 1, 1, 0.55)
                    }
                    HoverHandler { id: topHover }
                    ToolTip.visible: topHover.hovered
                    ToolTip.text: band.content.topPagesTooltip
                }
            }
            Rectangle {
                id: divider
                anchors.left: live.right
                anchors.leftMargin: 12
                width: 0.5
                height: parent.height
                color: Qt.rgba(1, 1, 1, 0.08)
            }
            Grid {
                id: tiles
                objectName: "analyticsTiles"
                anchors.left: divider.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                columns: 2
                columnSpacing: 6
                rowSpacing: 6
                Repeater {
                    model: band.content.tiles
                    GATile {
                        required property analyticsTile modelData
                        objectName: "tile" + modelData.title
                        width: (tiles.width - 6) / 2
                        figures: modelData
                        tint: band.accent
                        onOpen: band.showTrend()
                    }
                }
            }
        }
    }
    Component {
        id: unavailablePage
        Item {
            Row {
                anchors.centerIn: parent
                spacing: 4
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "exclamationmark.triangle"
                    size: 9
                    color: Qt.rgba(1, 1, 1, 0.55)
                }
                Text {
                    objectName: "unavailableText"
                    text: qsTr("This breakdown didn't load. Refresh to retry.")
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.55)
                }
            }
        }
    }
    Component {
        id: trendPage
        GATrendPage {
            objectName: "trendPage"
            trend: band.content.trend
            tint: band.accent
        }
    }
    Component {
        id: channelsPage
        GARankPage {
            objectName: "channelsPage"
            rank: band.content.channels
            tint: band.accent
        }
    }
    Component {
        id: pagesPage
        GARankPage {
            objectName: "pagesPage"
            rank: band.content.pages
            tint: band.accent
        }
    }
    Component {
        id: audiencePage
        GAAudiencePage {
            objectName: "audiencePage"
            countries: band.content.countries
            devices: band.content.devices
            tint: band.accent
        }
    }
}
