pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// Pages through a store card's accounts, one whole page per account, with a row of dots under
// them. Bringing a page to rest or tapping a dot selects that page's account. A tapped dot's
// page slides into view and the dots follow the page in view on the state spring; under reduce
// motion, or while the card is hidden, both change at once.
Item {
    id: carousel
    objectName: "teamCarousel"

    required property StoreSummaryFigures figures
    property color accent: "white"
    readonly property bool reduceMotion: Motion.reduce
    readonly property alias position: position
    // True while a dot tap moves the position: only that change slides the pager.
    property bool tapping: false

    function tapDot(index: int) {
        tapping = true
        position.dotTapped(index)
        tapping = false
    }
    // Shows the page at `index`: sliding from the page in view after a dot tap, else at once.
    function showPage(index: int) {
        const from = pager.contentX
        pager.currentIndex = index
        pager.positionViewAtIndex(index, ListView.Beginning)
        const to = pager.contentX
        if (!tapping || pageScroll.instant || !pageScroll.active || Math.abs(to - from) < 0.5)
            return
        pager.contentX = from
        pageScroll.run(from, to)
    }

    TeamCarouselPosition {
        id: position
        accountIDs: carousel.figures.accountIDs
        selectedID: carousel.figures.selectedAccountID
        onSelectRequested: id => carousel.figures.selectAccount(id)
        onPositionChanged: {
            if (position.index >= 0 && pager.currentIndex !== position.index)
                carousel.showPage(position.index)
        }
    }
    DeckFollower {
        id: pageScroll
        objectName: "teamPageScroll"
        animation: DeckMotion.state
        instant: carousel.reduceMotion
        // A swipe by the user takes over at once.
        active: carousel.visible && !pager.moving
        onValueChanged: if (running) pager.contentX = value
    }

    ListView {
        id: pager
        objectName: "teamPager"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: dots.top
        anchors.bottomMargin: 4
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: carousel.figures.pages
        Component.onCompleted: currentIndex = Math.max(0, position.index)
        onMovementEnded: position.pageSettled(currentIndex)
        // The pages are made anew with every change of the stores' state, which puts the view
        // back on the first page: it goes back to the followed account's page unless it slides.
        onModelChanged: {
            if (position.index >= 0 && !pageScroll.running) {
                currentIndex = position.index
                positionViewAtIndex(position.index, ListView.Beginning)
            }
        }

        delegate: Item {
            id: pageSlot
            required property storeSummaryPage modelData
            required property int index
            objectName: "teamPage" + index
            width: pager.width
            height: pager.height

            StoreSummaryPage {
                anchors.fill: parent
                page: pageSlot.modelData
                status: carousel.figures.status
            }
        }
    }

    Row {
        id: dots
        objectName: "teamDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom

        Repeater {
            model: carousel.figures.accountIDs.length

            Item {
                id: dot
                required property int index
                readonly property bool active: index === position.index
                objectName: "teamDot" + index
                width: Math.max(12, pill.width)
                height: 12

                Accessible.role: Accessible.Button
                Accessible.name: position.dotLabel(index)
                Accessible.selected: active

                // 0 for a dot at rest, 1 for the active one; it widens and takes the accent.
                DeckFollower {
                    id: lit
                    objectName: "teamDotLight"
                    target: dot.active ? 1 : 0
                    animation: DeckMotion.state
                    instant: carousel.reduceMotion
                    active: carousel.visible
                }
                Rectangle {
                    id: pill
                    objectName: "teamDotPill"
                    readonly property real amount: Math.max(0, Math.min(1, lit.value))
                    anchors.centerIn: parent
                    width: 4 + 6 * lit.value
                    height: 4
                    radius: 2
                    color: Qt.rgba(1 + (carousel.accent.r - 1) * amount, 1 + (carousel.accent.g - 1) * amount,
                                   1 + (carousel.accent.b - 1) * amount, 0.22 + (carousel.accent.a - 0.22) * amount)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: carousel.tapDot(dot.index)
                }
            }
        }
    }
}
