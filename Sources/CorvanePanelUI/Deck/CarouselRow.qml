pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// A card row paged one full-width page at a time: a horizontal pager that a swipe settles on
// one page, previous and next chevrons while the pointer is over it, and page dots below. It
// knows nothing of cards: `page` is the pager's delegate, which builds page `index` (a required
// property it declares) at pageWidth by pageHeight.
// Its frame is a place where the panel starts no swipe, so a swipe inside pages the row.
Item {
    id: carousel

    property int pageCount: 1
    property color tint: "white"
    property Component page: null
    property DeckFrameRegistry frames: null
    // The size of a page.
    readonly property real pageWidth: pager.width
    readonly property real pageHeight: pager.height

    // The page the pager shows; -1 stands for the first page.
    property int position: -1
    readonly property bool hovering: hover.hovered
    readonly property int current: Math.min(pageCount - 1, Math.max(position, 0))

    // Scrolls to a page, clamped to the pages there are; jumps under reduce motion.
    function go(index: int) {
        position = Math.min(pageCount - 1, Math.max(0, index))
    }
    function increase() {
        go(current + 1)
    }
    function decrease() {
        go(current - 1)
    }

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Page %1 of %2").arg(current + 1).arg(pageCount)
    Accessible.onIncreaseAction: increase()
    Accessible.onDecreaseAction: decrease()

    HoverHandler {
        id: hover
    }

    ListView {
        id: pager

        objectName: "carouselPager"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height - dots.height
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        highlightMoveVelocity: -1
        highlightMoveDuration: Motion.reduce ? 0 : DeckEditMotion.paging.duration
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: carousel.pageCount
        currentIndex: carousel.current
        // A swipe moves the pager; the row follows it.
        onCurrentIndexChanged: if (currentIndex !== carousel.current) carousel.position = currentIndex

        delegate: carousel.page
    }

    component Chevron: Item {
        id: chevron

        property string symbol
        property string label
        property bool shown: false
        signal clicked()

        width: 24
        height: 20
        visible: shown
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: clicked()

        Rectangle {
            x: 2
            width: 20
            height: 20
            radius: 10
            color: Qt.rgba(0, 0, 0, 0.55)

            Symbol {
                anchors.centerIn: parent
                name: chevron.symbol
                size: 9
                font.bold: true
                color: "white"
            }
            TapHandler {
                onTapped: chevron.clicked()
            }
        }
    }

    Chevron {
        objectName: "previousChevron"
        anchors.left: pager.left
        anchors.verticalCenter: pager.verticalCenter
        symbol: "chevron.left"
        label: qsTr("Previous page")
        shown: carousel.hovering && carousel.current >= 1
        onClicked: carousel.go(carousel.current - 1)
    }
    Chevron {
        objectName: "nextChevron"
        anchors.right: pager.right
        anchors.verticalCenter: pager.verticalCenter
        symbol: "chevron.right"
        label: qsTr("Next page")
        shown: carousel.hovering && Math.max(carousel.position, 0) < carousel.pageCount - 1
        onClicked: carousel.go(carousel.current + 1)
    }

    Item {
        id: dots

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 14

        Row {
            anchors.centerIn: parent
            spacing: 2

            Repeater {
                model: carousel.pageCount

                delegate: Item {
                    id: dot

                    required property int index
                    readonly property bool isCurrent: index === carousel.current

                    objectName: "pageDot" + index
                    width: 12
                    height: 12
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Page %1 of %2").arg(index + 1).arg(carousel.pageCount)
                    Accessible.onPressAction: carousel.go(index)

                    Rectangle {
                        anchors.centerIn: parent
                        width: dot.isCurrent ? 10 : 4
                        height: 4
                        radius: 2
                        color: Qt.rgba(carousel.tint.r, carousel.tint.g, carousel.tint.b, dot.isCurrent ? 0.9 : 0.3)
                    }
                    TapHandler {
                        onTapped: carousel.go(dot.index)
                    }
                }
            }
        }
    }

    DeckFrameReporter {
        registry: carousel.frames
        channel: DeckFrameReporter.NoSwipeFramesKey
    }
}
