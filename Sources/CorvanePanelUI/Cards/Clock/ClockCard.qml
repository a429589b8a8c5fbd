import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The clock: the zone in the header, and the time and the date at the bottom, as the clock
// feature writes them. Both are read again on one tick, every second with seconds shown, else on the
// minute, and not at all while the card is hidden: the card wakes no more often than it changes.
Item {
    id: card

    required property ClockFeature clockSettings
    property color accent: "#00c7be"
    // Where the time comes from: the feature's (the application's) clock, or a test's.
    property CardTime time: null

    readonly property bool usesUTC: clockSettings.state.clockUsesUTC
    readonly property bool showsSeconds: clockSettings.state.clockShowsSeconds

    CardClock {
        id: tick
        objectName: "clockTick"
        period: ClockCardLogic.timePeriod(card.showsSeconds)
        running: card.visible
        source: card.time ?? card.clockSettings
    }

    implicitWidth: 120
    implicitHeight: header.implicitHeight + timeText.implicitHeight + dateText.implicitHeight + 4

    DeckCardHeader {
        id: header
        objectName: "clockHeader"
        anchors.top: parent.top
        width: parent.width
        symbol: ClockCardLogic.symbol(card.usesUTC)
        title: "CLOCK"
        tint: card.accent

        Text {
            objectName: "clockZone"
            text: ClockCardLogic.zoneBadge(card.usesUTC)
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pixelSize: 7
            font.weight: Font.Bold
            font.letterSpacing: 0.6
            color: card.accent
            leftPadding: 6
            rightPadding: 6
            topPadding: 2
            bottomPadding: 2

            Rectangle {
                anchors.fill: parent
                z: -1
                radius: height / 2
                color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.14)
            }
        }
    }

    // The time and date sit at the bottom; the space above takes what the cell gives.
    Text {
        id: timeText
        objectName: "clockTime"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: dateText.top
        anchors.bottomMargin: 2
        text: card.clockSettings.clockText(tick.now)
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: ClockCardLogic.timeSize(card.showsSeconds)
        font.weight: Font.Bold
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        // Shrinks to 0.7 of its size before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(font.pixelSize * 0.7)
        elide: Text.ElideRight
    }

    Text {
        id: dateText
        objectName: "clockDate"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: card.clockSettings.clockDateText(tick.now)
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 9
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
