import QtQuick
import QtTest
import Corvane.PanelUI

// The expanded panel's stack over a fake model: which rows show at which heights, where the
// Dashboard button goes, and the Quran reader over a deck that keeps its place.
Item {
    id: root

    width: 680
    height: 420

    Component {
        id: modelComponent
        NotchRootModel { }
    }

    Component {
        id: viewComponent
        ExpandedNotchView { width: 680; height: 420 }
    }

    TestCase {
        name: "ExpandedNotchView"
        when: windowShown

        function makeView(notchHeight) {
            const model = createTemporaryObject(modelComponent, root)
            const view = createTemporaryObject(viewComponent, root, { model: model, notchHeight: notchHeight,
                                                                       notchWidth: notchHeight > 0 ? 180 : 0 })
            verify(view)
            waitForRendering(view) // the stack positions its rows when it is polished
            return view
        }

        function test_rowsAndTheDashboardButton_data() {
            return [
                { tag: "no camera housing", notchHeight: 0, topBar: 0, button: true },
                { tag: "a housing of one point", notchHeight: 1, topBar: 0, button: true },
                { tag: "a housing 32 high", notchHeight: 32, topBar: 32, button: false },
            ]
        }

        function test_rowsAndTheDashboardButton(data) {
            const view = makeView(data.notchHeight)
            const topBar = findChild(view, "topBar")
            const header = findChild(view, "mediaHeader")
            const deck = findChild(view, "deck")
            compare(topBar.visible, data.topBar > 0)
            compare(topBar.height, data.topBar)
            compare(header.height, 78)
            tryCompare(header.mapToItem(view, 0, 0), "y", data.topBar)
            compare(findChild(view, "dashboardButton").visible, data.button)
            compare(deck.mapToItem(view, 0, 0).y, data.topBar + 78)
        }

        function test_trackDetailsReplaceTheHeader() {
            const view = makeView(0)
            const header = findChild(view, "mediaHeader")
            const band = findChild(view, "trackDetails")
            const deck = findChild(view, "deck")
            verify(!band.visible)
            view.model.showsTrackDetails = true
            tryCompare(deck, "y", 146)
            tryVerify(() => !header.visible)
            verify(band.visible)
            tryCompare(band, "y", 0)
            view.model.showsTrackDetails = false
            tryCompare(deck, "y", 78)
            tryVerify(() => !band.visible)
            compare(band.y, -12)
            verify(header.visible)
        }

        function test_theReaderHidesTheDeckInPlace() {
            const view = makeView(32)
            const scroller = findChild(view, "expandedScroller")
            const deck = findChild(view, "deck")
            const card = findChild(view, "quranCard")
            const deckY = deck.mapToItem(view, 0, 0).y
            verify(!card.visible)
            view.model.quranExpanded = true
            tryCompare(scroller, "opacity", 0)
            verify(!scroller.enabled)
            verify(scroller.Accessible.ignored)
            verify(card.visible)
            compare(card.opacity, 1)
            compare(card.topInset, 32)
            compare(deck.mapToItem(view, 0, 0).y, deckY)
            view.model.quranExpanded = false
            tryCompare(scroller, "opacity", 1)
            verify(scroller.enabled)
            tryVerify(() => !card.visible)
        }

        function test_bouncesOnlyWhenTaller() {
            const view = makeView(0)
            const scroller = findChild(view, "expandedScroller")
            verify(scroller.contentHeight < scroller.height)
            compare(scroller.boundsBehavior, Flickable.StopAtBounds)
            verify(!scroller.interactive)
            verify(!scroller.clip)
            findChild(view, "deck").implicitHeight = 900
            tryVerify(() => scroller.contentHeight > scroller.height)
            compare(scroller.boundsBehavior, Flickable.DragAndOvershootBounds)
            verify(scroller.interactive)
        }

        function test_screenshot() {
            const view = makeView(32)
            waitForRendering(view)
            const image = grabImage(view)
            compare(image.width, 680)
            compare(image.height, 420)
            const path = Qt.resolvedUrl(".").toString()
            image.save("/tmp/corvane-expanded-view.png")
        }
    }
}
