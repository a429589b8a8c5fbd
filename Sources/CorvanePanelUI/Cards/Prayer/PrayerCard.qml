pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The day's prayer times: the schedule's day in the header, up to five rows with the next
// prayer highlighted and counting down, passed ones dimmed, a bell where the adhan is on.
// Without a schedule, one line says why. The schedule and the adhan's prayers come from the
// prayer feature with its clock form, the place from the location feature; the rows are worked out afresh
// at every tick of a 30-second clock that runs while the card shows.
Item {
    id: card

    required property PrayerFeature prayer
    required property LocationFeature location
    property color accent: "white"
    // Where the time comes from: the model's clock, or a CardTime a test moves.
    property QtObject time: null

    readonly property PrayerState prayerState: prayer.state
    // The rows at the latest tick.
    readonly property PrayerCardModel model: PrayerCardModel {
        state: card.prayerState
        location: card.location.state
        now: clock.now
    }
    readonly property bool hasSchedule: model.hasSchedule
    readonly property int nextIndex: model.nextIndex
    // The highlight's move: the deck's state spring, none when the desktop asks for less.
    readonly property int highlightDuration: Motion.reduce ? 0 : DeckMotion.state.duration

    CardClock {
        id: clock
        objectName: "prayerTick"
        period: card.model.tickPeriod
        running: card.visible && card.hasSchedule
        source: card.time ?? card.prayer
    }

    implicitWidth: 150
    implicitHeight: header.height + 4 + 5 * 13

    DeckCardHeader {
        id: header
        objectName: "prayerHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        symbol: "moon.stars.fill"
        title: "PRAYER TIMES"
        tint: card.accent

        Text {
            objectName: "prayerDate"
            text: card.model.headerDate
            textFormat: Text.PlainText
            font: header.font
            color: card.accent
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom

        Text {
            objectName: "prayerEmpty"
            anchors.fill: parent
            visible: !card.hasSchedule
            text: card.model.emptyText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Qt.rgba(1, 1, 1, 0.55)
            font.pixelSize: 9
        }

        // Behind the next prayer's row; slides to the following one when its time comes.
        Rectangle {
            objectName: "prayerHighlight"
            width: parent.width
            height: 12
            y: Math.max(0, card.nextIndex) * 13
            visible: card.hasSchedule && card.nextIndex >= 0
            radius: 3
            color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.12)
            Behavior on y {
                NumberAnimation { duration: card.highlightDuration; easing.type: Easing.OutCubic }
            }
        }

        Column {
            id: rows
            objectName: "prayerRows"
            width: parent.width
            visible: card.hasSchedule
            spacing: 1

            Repeater {
                model: card.model.rows
                PrayerTimeRow {
                    required property int index
                    required property prayerRow modelData
                    prayer: modelData
                    objectName: "prayerRow" + index
                    width: rows.width
                    accent: card.accent
                }
            }
        }
    }
}
