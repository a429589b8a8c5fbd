pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The day's prayer times: the schedule's day in the header, up to five rows with the next
// prayer highlighted and counting down, passed ones dimmed, a bell where the adhan is on.
// Without a schedule, one line says why. Everything comes from the model's prayer values; the
// rows are worked out afresh at every tick of a 30-second clock that runs while the card shows.
Item {
    id: card

    required property PrayerCardState prayerCard
    property color accent: "white"
    // Where the time comes from: the model's clock, or a CardTime a test moves.
    property QtObject time: null

    readonly property bool hasSchedule: prayerCard.prayer !== undefined
    // The rows at the latest tick. The row items stay while the count does, so the highlight
    // moves between them rather than being made afresh.
    readonly property var rowList: hasSchedule
                                   ? PrayerCardLogic.rows(prayerCard.prayer, prayerCard.adhanPrayerNames,
                                                          prayerCard.prayerUses24Hour, clock.now)
                                   : []

    CardClock {
        id: clock
        objectName: "prayerTick"
        period: PrayerCardLogic.tickPeriod
        running: card.visible && card.hasSchedule
        source: card.time ?? card.prayerCard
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
            text: PrayerCardLogic.headerDate(card.prayerCard.prayer)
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
            text: PrayerCardLogic.emptyText(card.prayerCard.city, card.prayerCard.useCurrentLocation)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Qt.rgba(1, 1, 1, 0.55)
            font.pixelSize: 9
        }

        Column {
            id: rows
            objectName: "prayerRows"
            width: parent.width
            visible: card.hasSchedule
            spacing: 1

            Repeater {
                model: card.rowList.length
                PrayerTimeRow {
                    required property int index
                    prayer: card.rowList[index]
                    objectName: "prayerRow" + index
                    width: rows.width
                    accent: card.accent
                }
            }
        }
    }
}
