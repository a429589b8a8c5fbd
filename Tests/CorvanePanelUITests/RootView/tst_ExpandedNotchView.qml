import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The expanded panel's stack over feature states of its own: which rows show at which heights, where the
// Dashboard button goes, and the Quran reader over a deck that keeps its place.
Item {
    id: root

    width: 680
    height: 420

    // The media feature of the view last made.
    property MediaFeatureFixture player: null

    Component {
        id: modelComponent
        FeatureRegistry { }
    }

    Component {
        id: chassisComponent
        Rectangle { width: 680; height: 420; color: "black" }
    }

    Component {
        id: viewComponent
        ExpandedNotchView { width: 680; height: 420 }
    }

    TestCase {
        name: "ExpandedNotchView"
        when: windowShown

        // The Quran reader's feature is one on test services.
        function makeView(notchHeight) {
            const model = createTemporaryObject(modelComponent, root)
            const quran = QuranFixtures.make({ quranArabic: "\u0628" }).feature
            root.player = MediaFixtures.make({})
            const view = createTemporaryObject(viewComponent, root, { features: model, deckTarget: null,
                                                                       wave: CompactWaveFixtures.make({}).state,
                                                                       notchHeight: notchHeight,
                                                                       notchWidth: notchHeight > 0 ? 180 : 0, quran: quran,
                                                                       media: root.player.feature })
            verify(view)
            view.Window.window.update()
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
            root.player.assign("showsTrackDetails", true)
            tryCompare(deck, "y", 146)
            tryVerify(() => !header.visible)
            verify(band.visible)
            tryCompare(band, "y", 0)
            root.player.assign("showsTrackDetails", false)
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
            view.quran.setQuranExpanded(true)
            tryCompare(scroller, "opacity", 0)
            verify(!scroller.enabled)
            verify(scroller.Accessible.ignored)
            verify(card.visible)
            compare(card.opacity, 1)
            compare(card.topInset, 32)
            compare(deck.mapToItem(view, 0, 0).y, deckY)
            view.quran.setQuranExpanded(false)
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

        // The view on the chassis's black, as the panel shows it: not blank, not all black.
        function test_screenshot() {
            const model = createTemporaryObject(modelComponent, root)
            const chassis = createTemporaryObject(chassisComponent, root)
            const view = createTemporaryObject(viewComponent, chassis, { features: model, deckTarget: null,
                                                                          wave: CompactWaveFixtures.make({}).state,
                                                                          notchHeight: 32, notchWidth: 180 })
            chassis.Window.window.update()
            waitForRendering(chassis)
            const image = grabImage(chassis)
            compare(image.width, 680)
            compare(image.height, 420)
            let lit = 0
            for (let y = 0; y < image.height; y += 3) {
                for (let x = 0; x < image.width; x += 3) {
                    if (image.red(x, y) > 60)
                        ++lit
                }
            }
            verify(lit > 10, "something is drawn on the black")
            compare(image.red(5, 5), 0)
            image.save("/tmp/corvane-expanded-view.png")
        }
    }
}
