pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// Pages through a store card's accounts, one whole page per account, with a row of dots under
// them. Bringing a page to rest or tapping a dot selects that page's account.
Item {
    id: carousel
    objectName: "teamCarousel"

    required property StoreSummaryFigures figures
    property color accent: "white"
    // Builds one page; the made item gets `page`, the page's figures.
    required property Component content
    readonly property bool reduceMotion: Motion.reduce
    readonly property alias position: position

    TeamCarouselPosition {
        id: position
        accountIDs: carousel.figures.accountIDs
        selectedID: carousel.figures.selectedAccountID
        onSelectRequested: id => carousel.figures.selectAccount(id)
        onPositionChanged: {
            if (position.index >= 0 && pager.currentIndex !== position.index)
                pager.currentIndex = position.index
        }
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
        currentIndex: Math.max(0, position.index)
        onMovementEnded: position.pageSettled(currentIndex)

        delegate: Item {
            id: pageSlot
            required property var modelData
            required property int index
            objectName: "teamPage" + index
            width: pager.width
            height: pager.height

            Loader {
                anchors.fill: parent
                sourceComponent: carousel.content
                onLoaded: item.page = Qt.binding(() => pageSlot.modelData)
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

                Rectangle {
                    id: pill
                    anchors.centerIn: parent
                    width: dot.active ? 10 : 4
                    height: 4
                    radius: 2
                    color: dot.active ? carousel.accent : Qt.rgba(1, 1, 1, 0.22)
                    Behavior on width {
                        enabled: !carousel.reduceMotion
                        NumberAnimation { duration: DeckMotion.state.duration; easing.type: Easing.OutCubic }
                    }
                    Behavior on color {
                        enabled: !carousel.reduceMotion
                        ColorAnimation { duration: DeckMotion.state.duration; easing.type: Easing.OutCubic }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: position.dotTapped(dot.index)
                }
            }
        }
    }
}
