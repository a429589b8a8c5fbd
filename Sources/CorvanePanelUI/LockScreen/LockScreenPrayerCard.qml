pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// Today's prayer times on the lock-screen deck: a header with the next prayer's badge, the
// place, today's date and today's Hijri date; a column per prayer with the next one
// highlighted and counting down; the day rail under them. Draws nothing without rows (the
// choice is off or no schedule is known). It enters `entranceDelay` seconds after it shows.
Item {
    id: card

    required property LockScreenFeature lockScreen
    /// The prayer feature; without it the card has no rows.
    property PrayerFeature prayer: null
    /// The place the prayer card names.
    property LocationFeature location: null
    property real entranceDelay: 0
    property QtObject time: null
    readonly property alias facts: cardFacts
    readonly property bool hasRows: cardFacts.columns.length > 0
    property bool appeared: Motion.reduce

    implicitWidth: 632
    implicitHeight: hasRows ? body.implicitHeight + 28 : 0
    visible: hasRows
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Prayer times today")

    CardClock {
        id: clock
        objectName: "lockPrayerTick"
        period: 60
        running: card.visible
        source: card.time ?? card.lockScreen
    }
    LockScreenFacts {
        id: cardFacts
        state: card.lockScreen.state
        prayer: card.prayer ? card.prayer.state : null
        location: card.location ? card.location.state : null
        now: clock.now
    }
    Timer {
        objectName: "lockPrayerEntrance"
        interval: Math.round(card.entranceDelay * 1000)
        running: !card.appeared && card.visible
        onTriggered: card.appeared = true
    }

    Item {
        id: body
        objectName: "lockPrayerBody"
        x: 14
        y: 14
        width: card.width - 28
        implicitHeight: stack.implicitHeight + 36
        height: implicitHeight
        scale: card.appeared ? 1 : 0.96
        opacity: card.appeared ? 1 : 0
        Behavior on scale {
            enabled: !Motion.reduce
            NumberAnimation { duration: 600; easing.type: Easing.OutBack; easing.overshoot: 0.6 }
        }
        Behavior on opacity {
            enabled: !Motion.reduce
            NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
        }

        LockGlass {
            objectName: "lockPrayerGlass"
            anchors.fill: parent
            radius: 34
        }

        Column {
            id: stack
            x: 20
            y: 18
            width: parent.width - 40
            spacing: 16

            Item {
                objectName: "lockPrayerHeader"
                width: parent.width
                height: 36
                opacity: card.appeared ? 1 : 0
                Behavior on opacity {
                    enabled: !Motion.reduce
                    SequentialAnimation {
                        PauseAnimation { duration: 100 }
                        NumberAnimation { duration: 500 }
                    }
                }

                LockPrayerBadge {
                    id: headerBadge
                    objectName: "lockHeaderBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    name: cardFacts.headerPrayer
                    size: 36
                }
                Column {
                    anchors.left: headerBadge.right
                    anchors.leftMargin: 10
                    anchors.right: dates.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Text {
                        text: qsTr("Prayer Times")
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    Text {
                        objectName: "lockPrayerPlace"
                        width: parent.width
                        text: cardFacts.placeText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                }
                Column {
                    id: dates
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Text {
                        objectName: "lockPrayerDay"
                        anchors.right: parent.right
                        text: LockScreenLogic.dayText(clock.now)
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    Text {
                        objectName: "lockPrayerHijri"
                        anchors.right: parent.right
                        text: LockScreenLogic.hijriText(clock.now)
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 10

                Item {
                    id: columnRow
                    width: parent.width
                    height: columns.height
                    readonly property real columnWidth: cardFacts.columns.length > 0
                                                        ? (width - 6 * (cardFacts.columns.length - 1)) / cardFacts.columns.length : 0

                    // The next prayer's glass, sliding to the new column when the next prayer changes.
                    LockGlass {
                        objectName: "lockNextHighlight"
                        visible: cardFacts.nextIndex >= 0
                        radius: 14
                        tint: Qt.rgba(1, 1, 1, 0.14)
                        x: Math.max(0, cardFacts.nextIndex) * (columnRow.columnWidth + 6)
                        width: columnRow.columnWidth
                        height: columns.height
                        Behavior on x {
                            enabled: !Motion.reduce
                            NumberAnimation { duration: 700; easing.type: Easing.OutCubic }
                        }
                    }
                    Row {
                        id: columns
                        objectName: "lockPrayerColumns"
                        spacing: 6
                        Repeater {
                            model: cardFacts.columns
                            delegate: LockPrayerColumn {
                                id: prayerColumn
                                required property int index
                                required property lockScreenPrayerColumn modelData
                                objectName: "lockPrayerColumn" + index
                                width: columnRow.columnWidth
                                prayerFeature: card.prayer
                                prayer: modelData
                                time: card.time
                                opacity: card.appeared ? 1 : 0
                                Behavior on opacity {
                                    enabled: !Motion.reduce
                                    SequentialAnimation {
                                        PauseAnimation { duration: 180 + 100 * prayerColumn.index }
                                        NumberAnimation { duration: 550; easing.type: Easing.OutCubic }
                                    }
                                }
                            }
                        }
                    }
                }

                LockDayRail {
                    objectName: "lockDayRail"
                    width: parent.width
                    facts: cardFacts
                    appeared: card.appeared
                }
            }
        }
    }
}
