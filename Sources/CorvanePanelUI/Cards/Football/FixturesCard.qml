pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The fixtures card: the followed league's matches one page at a time, with page dots when
// there are several. The shown match is remembered by its teams and kick-off, so a refresh
// that only moves its score or minute keeps it in view.
Item {
    id: card

    required property FootballFeature football
    // The clock form of kick-off times is the prayer times' setting.
    required property PrayerFeature prayer
    readonly property FootballState footballState: football.state
    property color accent: "orange"

    readonly property int content: FixturesLogic.content(pages.count, facts.loaded, facts.hasError)
    // The match shown, by its id; empty before the first page is chosen.
    property string selection: ""
    // Named, the fixtures: a refresh can move the match shown to another page.
    readonly property int currentPage: {
        pages.fixtures
        return Math.max(0, pages.keptPage(selection))
    }

    function keepSelection() {
        const index = pages.keptPage(selection)
        selection = index < 0 ? "" : pages.idAt(index)
        // Once the pager holds the new pages: placed at once, without the move.
        placing.restart()
    }

    Timer {
        id: placing
        interval: 0
        onTriggered: card.showPage()
    }
    function showPage(): void {
        if (pager.count > currentPage) {
            pager.currentIndex = currentPage
            pager.positionViewAtIndex(currentPage, ListView.Beginning)
        }
    }
    function select(index: int): void {
        if (index < 0 || index >= pages.count)
            return
        selection = pages.idAt(index)
        pager.currentIndex = index
    }

    Component.onCompleted: keepSelection()

    FootballCardModel {
        id: facts
        state: card.footballState
    }

    // Kept across a refresh of the same matches, so a page's score can count.
    FixturePages {
        id: pages
        fixtures: card.footballState.fixtures
        onFixturesChanged: card.keepSelection()
    }

    FootballHeader {
        id: header
        anchors.top: parent.top
        width: parent.width
        football: card.football
        accent: card.accent
        symbol: "sportscourt.fill"
        suffix: "FIXTURES"
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.topMargin: 2
        anchors.bottom: parent.bottom
        width: parent.width

        FootballStatus {
            objectName: "fixturesStatus"
            anchors.fill: parent
            visible: card.content === FixturesLogic.Status
            football: card.football
            accent: card.accent
        }

        Text {
            objectName: "noGames"
            anchors.fill: parent
            visible: card.content === FixturesLogic.NoGames
            verticalAlignment: Text.AlignVCenter
            text: FixturesLogic.noGamesText(FootballCardLogic.name(card.footballState.footballLeague))
            textFormat: Text.PlainText
            font.pixelSize: 9
            font.weight: Font.DemiBold
            color: Qt.rgba(1, 1, 1, 0.55)
            wrapMode: Text.Wrap
        }

        FixturePage {
            objectName: "singlePage"
            anchors.fill: parent
            visible: card.content === FixturesLogic.Single
            match: { pages.fixtures; return pages.at(0) }
            accent: card.accent
            use24Hour: card.prayer.state.prayerUses24Hour
        }

        ListView {
            id: pager
            objectName: "pager"
            visible: card.content === FixturesLogic.Pager
            anchors.top: parent.top
            anchors.bottom: dots.top
            anchors.bottomMargin: 2
            width: parent.width
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: Motion.reduce ? 0 : DeckMotion.state.duration
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: pages
            onCurrentIndexChanged: {
                if (currentIndex >= 0 && currentIndex < pages.count && moving)
                    card.selection = pages.idAt(currentIndex)
            }
            onMovementEnded: {
                if (currentIndex >= 0 && currentIndex < pages.count)
                    card.selection = pages.idAt(currentIndex)
            }
            delegate: Item {
                id: pageItem
                required property fixture match
                width: pager.width
                height: pager.height
                FixturePage {
                    x: 4
                    width: parent.width - 8
                    height: parent.height
                    match: pageItem.match
                    accent: card.accent
                    use24Hour: card.prayer.state.prayerUses24Hour
                }
            }
        }

        Row {
            id: dots
            objectName: "pageDots"
            visible: card.content === FixturesLogic.Pager
            anchors.bottom: parent.bottom
            spacing: 5

            Repeater {
                model: pages
                delegate: Item {
                    id: dot
                    required property fixture modelData
                    required property int index
                    readonly property bool current: index === card.currentPage
                    objectName: "pageDot" + index
                    width: 10
                    height: 10
                    Rectangle {
                        anchors.centerIn: parent
                        width: 5
                        height: 5
                        radius: 2.5
                        color: dot.current ? card.accent
                                           : FixturesLogic.isLive(dot.modelData) ? Qt.rgba(1, 0.27, 0.23, 0.7)
                                                                                  : Qt.rgba(1, 1, 1, 0.25)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: card.select(dot.index)
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: FixturesLogic.dotLabel(modelData)
                    Accessible.selected: current
                    Accessible.onPressAction: card.select(index)
                }
            }
        }
    }
}
