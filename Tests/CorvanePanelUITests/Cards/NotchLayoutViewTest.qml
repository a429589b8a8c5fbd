import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.CardsTesting
import Corvane.FeatureFixtures

// The deck over feature states of its own and a fake layout: pages outside and in edit mode, carousels, the
// enlarged camera growing from its cell, the hidden Quran card and the reader growing from it,
// removing a module, leaving edit mode, row heights that match the layout's own, which sizes
// the panel, the cards and bands of rows scrolled out of view left undrawn, and the cards of rows
// far out of view made only once they are needed.
Item {
    id: root

    width: 700
    height: 900

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Component {
        id: featuresComponent
        FeatureRegistry {}
    }
    Component {
        id: targetComponent
        CardsDeckTarget {}
    }
    Component {
        id: deckComponent
        NotchLayoutView {
            width: 380
        }
    }
    Component {
        id: expandedComponent
        ExpandedNotchView {
            width: 680
            height: 600
        }
    }

    TestCase {
        name: "NotchLayoutView"
        when: windowShown

        // `quran`, when given, is the Quran feature the deck is handed; `features` the feature
        // states, free-standing ones when not given.
        function makeDeck(rows, quran, features) {
            const target = createTemporaryObject(targetComponent, root)
            target.load(rows)
            // Not temporary: it outlives the deck, which reads it until it is gone.
            features = features ?? featuresComponent.createObject(root)
            const layout = DeckLayoutFixtures.make([])
            const deck = createTemporaryObject(deckComponent, root,
                                               { features: features, target: target, quran: quran ?? null,
                                                 deckLayout: layout.feature })
            verify(deck)
            deck.Window.window.update()
            waitForRendering(deck)
            return deck
        }
        function cell(deck, module) {
            return findChild(deck, "cell_" + module)
        }
        function rowHeights(deck) {
            const heights = []
            for (let i = 0; i < deck.editController.rows.length; ++i) {
                const row = findChild(deck, "row" + i)
                heights.push(row.modelData.band ? 0 : row.height)
            }
            return heights
        }

        function test_aOnePageCarouselIsAPlainGrid() {
            const deck = makeDeck([{ cards: ["calendar", "notes"], carousel: true }])
            verify(!findChild(deck, "carousel"))
            verify(cell(deck, "calendar").visible)
        }

        function test_aCarouselPagesOutsideEditAndStacksInEdit() {
            const deck = makeDeck([{ cards: ["calendar", "notes", "battery", "storage", "memory"], carousel: true }])
            verify(deck.editController.rows[0].pages.length > 1)
            verify(findChild(deck, "carousel"))
            deck.target.editing = true
            tryVerify(() => !findChild(deck, "carousel"))
            tryCompare(findChild(deck, "row0"), "height", deck.target.rowHeights("", true)[0])
        }

        function test_cameraExpandedTakesTheRow() {
            const deck = makeDeck([["camera", "notes"], ["battery"]])
            verify(!findChild(deck, "expandedCamera"))
            deck.deckLayout.setCameraPreviewExpanded(true)
            tryVerify(() => findChild(deck, "expandedCamera") !== null)
            const camera = findChild(deck, "expandedCamera")
            tryCompare(camera, "height", 232)
            compare(findChild(deck, "row0").height, 250)
            compare(rowHeights(deck), deck.target.rowHeights("camera", false))
            // In edit mode the row shows its ordinary grid.
            deck.target.editing = true
            tryVerify(() => !findChild(deck, "expandedCamera"))
        }

        // The enlarged camera card's frame in its row's coordinates.
        function frameOf(item, row) {
            return item.mapToItem(row, 0, 0, item.width, item.height)
        }
        function compareFrame(actual, x, y, width, height) {
            const text = actual.x + "," + actual.y + " " + actual.width + "x" + actual.height
            verify(Math.abs(actual.x - x) < 0.5 && Math.abs(actual.y - y) < 0.5
                   && Math.abs(actual.width - width) < 0.5 && Math.abs(actual.height - height) < 0.5, text)
        }

        function test_cameraGrowsFromItsCellAndShrinksBack() {
            // The camera card reads the camera feature, which a real model's states hand it.
            const deck = makeDeck([["notes", "camera"], ["battery"]], null, modelFeatures.make())
            const row = findChild(deck, "row0")
            const collapsed = cell(deck, "camera")
            const cellFrame = frameOf(collapsed, row)
            // The cell tells the deck where it sits in its row.
            compareFrame(deck.cameraCellFrame, cellFrame.x, cellFrame.y, cellFrame.width, cellFrame.height)
            const morph = findChild(deck, "cameraMorph")
            const grid = collapsed.parent.parent
            const gridCard = findChild(collapsed, "card_camera")
            deck.deckLayout.setCameraPreviewExpanded(true)
            const camera = findChild(deck, "expandedCamera")
            verify(camera)
            const holder = camera.parent
            const collapsedForm = findChild(camera, "cameraCollapsed")
            const expandedForm = findChild(camera, "cameraExpanded")
            // The row's grid and the enlarged card are both drawn while the card changes form.
            verify(morph.running)
            verify(grid.visible)
            if (Motion.reduce) {
                // A cross-fade in place over 0.2 s: the enlarged card keeps the row's top and
                // width and is as tall as the row, fading in over the grid's collapsed card.
                compare(morph.animation.duration, 200)
                verify(gridCard.visible)
                verify(findChild(gridCard, "cameraCollapsed").visible)
                verify(!collapsedForm.visible)
                verify(expandedForm.visible)
                verify(holder.opacity < 1)
                tryVerify(() => row.height > 140 && row.height < 240, 5000, String(row.height))
                compareFrame(frameOf(holder, row), 10, 9, 360, row.height - 18)
            } else {
                compare(morph.animation.duration, CameraCardLogic.cardAnimation.duration)
                // One card changes form: it starts as the collapsed card in the cell's frame,
                // while the cell in the grid stands empty.
                compare(gridCard.opacity, 0)
                verify(!findChild(gridCard, "cameraCollapsed").visible)
                compare(holder.opacity, 1)
                compareFrame(frameOf(holder, row), cellFrame.x, cellFrame.y, cellFrame.width, cellFrame.height)
                verify(collapsedForm.visible)
                compare(collapsedForm.opacity, 1)
                // Part way it is laid out at a frame between the two, both forms drawn in it,
                // the collapsed one fading out as the expanded one fades in.
                tryVerify(() => holder.width > 200 && holder.width < 340, 5000, String(holder.width))
                verify(collapsedForm.visible && expandedForm.visible)
                verify(collapsedForm.opacity > 0 && expandedForm.opacity > 0)
                fuzzyCompare(collapsedForm.opacity + expandedForm.opacity, 1, 0.001)
                compare(expandedForm.width, holder.width)
                compare(camera.scale, 1)
            }
            for (let i = 0; screenshotDirectory !== "" && i < 40 && morph.running; ++i) {
                grabImage(deck).save(screenshotDirectory + "/camera-grow-" + String(i).padStart(2, "0") + ".png")
                wait(16)
            }
            tryVerify(() => !morph.running)
            compareFrame(frameOf(holder, row), 10, 9, 360, 232)
            compare(holder.opacity, 1)
            verify(!collapsedForm.visible)
            compare(expandedForm.opacity, 1)
            verify(!grid.visible)

            // Collapsing shrinks the expanded form back into the cell while the grid returns.
            deck.deckLayout.setCameraPreviewExpanded(false)
            verify(morph.running)
            verify(findChild(deck, "expandedCamera") === camera)
            verify(expandedForm.visible)
            tryVerify(() => cell(deck, "camera") !== null && cell(deck, "camera").parent.parent.visible)
            if (!Motion.reduce) {
                verify(!findChild(findChild(cell(deck, "camera"), "card_camera"), "cameraCollapsed").visible)
                tryVerify(() => holder.width < 300 && holder.width > cellFrame.width, 5000, String(holder.width))
                verify(collapsedForm.visible && expandedForm.visible)
            }
            for (let i = 0; screenshotDirectory !== "" && i < 40 && morph.running; ++i) {
                grabImage(deck).save(screenshotDirectory + "/camera-shrink-" + String(i).padStart(2, "0") + ".png")
                wait(16)
            }
            tryVerify(() => findChild(deck, "expandedCamera") === null)
            verify(!morph.running)
            const gridAgain = cell(deck, "camera")
            compare(gridAgain.parent.parent.opacity, 1)
            compare(findChild(gridAgain, "card_camera").opacity, 1)
            verify(findChild(findChild(gridAgain, "card_camera"), "cameraCollapsed").visible)
        }

        // The camera's row grows and shrinks with the card's change of form, on the card's own
        // animation, and the rows below move with it: part way it lies between the heights of
        // the two forms' rows, and it ends at the other's.
        function test_cameraRowFollowsTheCard_data() {
            return [
                { tag: "growing with the card", expanded: true },
                { tag: "shrinking with the card", expanded: false },
            ]
        }
        function test_cameraRowFollowsTheCard(data) {
            const deck = makeDeck([["notes", "camera"], ["battery"]])
            const row = findChild(deck, "row0")
            const below = findChild(deck, "row1")
            const morph = findChild(deck, "cameraMorph")
            const collapsedHeight = deck.target.rowHeights("", false)[0]
            const expandedHeight = deck.target.rowHeights("camera", false)[0]
            verify(expandedHeight > collapsedHeight + 50, collapsedHeight + " " + expandedHeight)
            if (!data.expanded) {
                deck.deckLayout.setCameraPreviewExpanded(true)
                tryVerify(() => !morph.running)
            }
            const from = data.expanded ? collapsedHeight : expandedHeight
            const to = data.expanded ? expandedHeight : collapsedHeight
            fuzzyCompare(row.height, from, 0.5)

            deck.deckLayout.setCameraPreviewExpanded(data.expanded)
            verify(morph.running)
            // No jump: the row starts where it was.
            fuzzyCompare(row.height, from, 0.5)
            const low = Math.min(from, to)
            const high = Math.max(from, to)
            tryVerify(() => row.height > low + 5 && row.height < high - 5, 5000, String(row.height))
            verify(morph.running)
            // The row below and the deck's end move along, placed as the frame is drawn.
            tryVerify(() => below.y > low + 1 && below.y < high - 1
                      && deck.implicitHeight > low + below.height + 1 && deck.implicitHeight < high + below.height - 1,
                      5000, below.y + " " + deck.implicitHeight)
            tryVerify(() => !morph.running)
            fuzzyCompare(row.height, to, 0.5)
            tryVerify(() => Math.abs(below.y - row.y - row.height) < 0.5)
            compare(rowHeights(deck), deck.target.rowHeights(data.expanded ? "camera" : "", false))
        }

        function test_cameraChangesFormAtOnceWhileHidden() {
            const deck = makeDeck([["notes", "camera"]])
            const morph = findChild(deck, "cameraMorph")
            const row = findChild(deck, "row0")
            deck.visible = false
            deck.deckLayout.setCameraPreviewExpanded(true)
            verify(!morph.running)
            const camera = findChild(deck, "expandedCamera")
            verify(camera)
            compareFrame(frameOf(camera.parent, row), 10, 9, 360, 232)
            compare(camera.parent.opacity, 1)
            compare(row.height, 250)
            deck.deckLayout.setCameraPreviewExpanded(false)
            verify(!morph.running)
            compare(findChild(deck, "expandedCamera"), null)
            tryCompare(row, "height", deck.target.rowHeights("", false)[0])
        }

        // Every placed word of the Mushaf page lies inside the flow's width: its lines break at
        // the width it has now.
        function wordsFit(flow) {
            flow.forceLayout()
            let placed = 0
            for (let i = 0; i < flow.children.length; ++i) {
                const word = flow.children[i]
                if (word.width === 0)
                    continue
                if (word.x < -0.5 || word.x + word.width > flow.width + 0.5)
                    return false
                ++placed
            }
            return placed > 0
        }

        function test_quranReaderGrowsFromTheCardAndShrinksBack() {
            const target = createTemporaryObject(targetComponent, root)
            target.load([["notes", "quran"]])
            const features = featuresComponent.createObject(root)
            // Surah 2, 40 ayahs of 12 words on one printed page, ayah 1 selected and shown.
            const fixture = QuranFixtures.make({ quranSurahNumber: 2, quranAyahNumber: 1, quranMushafPage: 2,
                                                 quranFontSize: 30, quranArabic: "\u0628",
                                                 quranPage: prayerFixtures.quranAyahs(40, 12, 40, 2, 8) })
            const quran = fixture.feature
            const view = createTemporaryObject(expandedComponent, root,
                                               { features: features, deckTarget: target, quran: quran,
                                                 deckLayout: DeckLayoutFixtures.make([]).feature,
                                                 wave: CompactWaveFixtures.make({}).state })
            verify(view)
            view.Window.window.update()
            waitForRendering(view)
            const cardFace = findChild(view, "card_quran")
            const cardFrame = frameOf(findChild(view, "cell_quran"), view)
            const reader = findChild(view, "quranCard")
            const morph = findChild(view, "quranMorph")
            const page = findChild(reader, "mushafPage")
            const flow = findChild(reader, "mushafFlow")
            const shadow = findChild(reader, "mushafShadow")
            verify(!reader.visible)
            let growingLines = -1
            quran.setQuranExpanded(true)
            verify(morph.running)
            verify(reader.visible)
            verify(reader.opacity < 1)
            // Never drawn scaled: the reader is laid out at its size on every frame.
            compare(reader.transform.length, 0)
            compare(reader.scale, 1)
            if (Motion.reduce) {
                // Under reduce motion card and reader cross-fade in place.
                compare(morph.animation.duration, 200)
                verify(!reader.growing)
                compareFrame(frameOf(reader, view), 0, 0, 680, 600)
            } else {
                compare(morph.animation.duration, QuranCardLogic.openAnimation.duration)
                verify(reader.growing)
                // The reader starts on the card and grows to the whole view.
                compareFrame(frameOf(reader, view), cardFrame.x, cardFrame.y, cardFrame.width, cardFrame.height)
                // Part way, the page is laid out narrower than at rest, its words flow in lines
                // of the width it has, and its shadow lies under it at its size.
                tryVerify(() => reader.width > cardFrame.width + 40 && reader.width < 600, 5000, String(reader.width))
                verify(morph.running)
                verify(page.width > cardFrame.width - 20 && page.width < 620, String(page.width))
                fuzzyCompare(flow.width, page.width - 52, 0.5)
                verify(wordsFit(flow))
                growingLines = flow.implicitHeight
                fuzzyCompare(shadow.width, page.width, 0.5)
                fuzzyCompare(shadow.height, page.height, 0.5)
                compare(shadow.y, shadow.drop)
            }
            tryVerify(() => cardFace.opacity < 1)
            for (let i = 0; screenshotDirectory !== "" && i < 40 && morph.running; ++i) {
                grabImage(view).save(screenshotDirectory + "/quran-open-" + String(i).padStart(2, "0") + ".png")
                wait(16)
            }
            // A tap waits for the growth to end, so it lands where the word rests.
            tryVerify(() => !morph.running)
            verify(!reader.growing)
            compareFrame(frameOf(reader, view), 0, 0, 680, 600)
            compare(reader.opacity, 1)
            compare(cardFace.opacity, 0)
            tryCompare(page, "width", 660)
            fuzzyCompare(shadow.width, page.width, 0.5)
            verify(wordsFit(flow))
            // Wider lines at rest: fewer of them.
            if (!Motion.reduce)
                verify(flow.implicitHeight < growingLines, flow.implicitHeight + " " + growingLines)
            view.Window.window.update()
            waitForRendering(view)
            const third = findChild(flow, "ayah-3")
            verify(third)
            mouseClick(third)
            compare(fixture.state.quranAyahNumber, 3)

            quran.setQuranExpanded(false)
            verify(morph.running)
            // It shrinks back to where the card is.
            compareFrame(view.quranCardFrame, cardFrame.x, cardFrame.y, cardFrame.width, cardFrame.height)
            if (!Motion.reduce) {
                tryVerify(() => reader.width > cardFrame.width + 40 && reader.width < 600, 5000, String(reader.width))
                verify(reader.growing)
                verify(page.width < 660)
                verify(wordsFit(flow))
            }
            for (let i = 0; screenshotDirectory !== "" && i < 40 && morph.running; ++i) {
                grabImage(view).save(screenshotDirectory + "/quran-close-" + String(i).padStart(2, "0") + ".png")
                wait(16)
            }
            tryVerify(() => !reader.visible)
            compare(cardFace.opacity, 1)

            // Hidden, the reader opens without a frame of motion.
            view.visible = false
            quran.setQuranExpanded(true)
            verify(!morph.running)
            verify(!reader.growing)
            compare(reader.opacity, 1)
            compareFrame(frameOf(reader, view), 0, 0, 680, 600)
        }

        function test_anExpandedQuranHidesInPlace() {
            const fixture = QuranFixtures.make({ quranArabic: "\u0628" })
            const deck = makeDeck([["notes", "quran", "battery"]], fixture.feature)
            const quran = findChild(deck, "card_quran")
            const battery = cell(deck, "battery")
            const before = battery.mapToItem(deck, 0, 0)
            compare(quran.opacity, 1)
            fixture.feature.setQuranExpanded(true)
            compare(quran.opacity, 0)
            const after = battery.mapToItem(deck, 0, 0)
            compare(after.x, before.x)
            compare(after.y, before.y)
        }

        function test_removeFromNotch() {
            const deck = makeDeck([["notes", "battery"]])
            const battery = cell(deck, "battery")
            mouseClick(battery, 40, 40, Qt.RightButton)
            const menu = findChild(deck, "layoutMenu")
            tryVerify(() => menu.opened)
            verify(findChild(deck, "editLayoutItem").visible)
            findChild(deck, "removeItem").triggered()
            const face = findChild(battery, "face")
            tryVerify(() => face.opacity < 1)
            tryCompare(deck.target, "removed", ["battery"])
            compare(face.opacity, 0)
        }

        function test_editModeFromTheMenu() {
            const deck = makeDeck([["notes", "battery"]])
            mouseClick(cell(deck, "notes"), 40, 40, Qt.RightButton)
            const menu = findChild(deck, "layoutMenu")
            tryVerify(() => menu.opened)
            findChild(deck, "editLayoutItem").triggered()
            verify(deck.target.editing)
            tryVerify(() => findChild(deck, "editBar").visible)
            // Cards take no clicks in edit mode.
            verify(!findChild(deck, "card_notes").enabled)
        }

        function test_hidingTheDeckEndsEditMode() {
            const deck = makeDeck([["notes"]])
            deck.target.editing = true
            verify(deck.editing)
            deck.visible = false
            verify(!deck.target.editing)
        }

        function test_rowHeightsMatchTheLayout_data() {
            return [
                { tag: "browse", editing: false },
                { tag: "edit", editing: true },
            ]
        }
        function test_rowHeightsMatchTheLayout(data) {
            const deck = makeDeck([["calendar", "notes", "battery"], { band: "clipboard" },
                                   ["focus", "storage"], { cards: ["memory", "clock"], carousel: true }])
            deck.target.setSize("focus", 2, 2)
            deck.target.editing = data.editing
            deck.Window.window.update()
            waitForRendering(deck)
            compare(rowHeights(deck), deck.target.rowHeights("", data.editing))
            // The deck is as tall as its rows, with the edit bar and new-row zone while editing.
            let total = 0
            for (let i = 0; i < deck.editController.rows.length; ++i)
                total += findChild(deck, "row" + i).height
            compare(deck.height, total + (data.editing ? 30 + 46 : 0))
        }

        function test_cardsOutOfViewAreNotDrawn() {
            const target = createTemporaryObject(targetComponent, root)
            target.load([["calendar", "notes", "battery"], ["storage", "memory", "clock"],
                         ["focus", "keyboardLock", "qiblah"], ["weather"], { band: "clipboard" }])
            const features = featuresComponent.createObject(root)
            const view = createTemporaryObject(expandedComponent, root,
                                               { features: features, deckTarget: target, height: 260,
                                                 deckLayout: DeckLayoutFixtures.make([]).feature,
                                                 wave: CompactWaveFixtures.make({}).state })
            verify(view)
            view.Window.window.update()
            waitForRendering(view)
            const scroller = findChild(view, "expandedScroller")
            const face = module => findChild(findChild(view, "cell_" + module), "face")
            const deck = findChild(view, "deck")
            const heights = rowHeights(deck)
            verify(face("calendar").visible)
            verify(!face("weather").visible)
            verify(!findChild(view, "band_clipboard").visible)
            // Scrolled to the end, the first row is out of view and the last in it; the rows keep
            // their heights either way.
            scroller.contentY = scroller.contentHeight - scroller.height
            tryVerify(() => face("weather").visible)
            verify(findChild(view, "band_clipboard").visible)
            verify(!face("calendar").visible)
            compare(rowHeights(deck), heights)
            // The layout editor moves cards across rows: all of them are drawn.
            target.editing = true
            tryVerify(() => face("calendar").visible)
        }

        // A card far below the stretch shown is made only once it is scrolled near, or the
        // layout is edited, and is there when it comes into view; a card once made stays.
        function test_cardsFarOutOfViewAreMadeWhenNeeded_data() {
            return [
                { tag: "scrolled near", edit: false },
                { tag: "layout edited", edit: true },
            ]
        }

        function test_cardsFarOutOfViewAreMadeWhenNeeded(data) {
            const target = createTemporaryObject(targetComponent, root)
            target.load([["calendar"], ["notes"], ["battery"], ["storage"], ["memory"], ["clock"],
                         ["focus"], ["keyboardLock"], ["qiblah"], ["weather"]])
            const features = featuresComponent.createObject(root)
            const view = createTemporaryObject(expandedComponent, root,
                                               { features: features, deckTarget: target, height: 260,
                                                 deckLayout: DeckLayoutFixtures.make([]).feature,
                                                 wave: CompactWaveFixtures.make({}).state })
            verify(view)
            view.Window.window.update()
            waitForRendering(view)
            const scroller = findChild(view, "expandedScroller")
            const deck = findChild(view, "deck")
            const card = module => findChild(view, "card_" + module)
            verify(card("calendar"))
            verify(card("calendar").cardView)
            verify(findChild(view, "cell_weather"))
            verify(!card("weather"))
            verify(!card("qiblah"))
            const heights = rowHeights(deck)
            if (data.edit) {
                target.editing = true
                tryVerify(() => card("weather") !== null)
                verify(card("qiblah"))
                target.editing = false
                tryVerify(() => !deck.editing)
            }
            scroller.contentY = scroller.contentHeight - scroller.height
            tryVerify(() => card("weather") !== null && card("weather").cardView !== null)
            const face = findChild(findChild(view, "cell_weather"), "face")
            tryVerify(() => face.visible)
            verify(card("weather").visible)
            compare(card("weather").width, face.width)
            compare(card("weather").height, face.height)
            if (!data.edit)
                compare(rowHeights(deck), heights)
            scroller.contentY = 0
            tryVerify(() => !face.visible)
            verify(card("weather"))
        }

        function test_screenshot() {
            const deck = makeDeck([["calendar", "focus", "battery"], ["storage", "memory", "keyboardLock"],
                                   ["qiblah", "camera", "weather"]])
            deck.Window.window.update()
            waitForRendering(deck)
            const image = grabImage(deck)
            verify(image.width === 380 && image.height > 300)
            // Not blank: the cards' fills differ from the black behind them.
            verify(image.pixel(30, 30) !== image.pixel(5, 5) || image.pixel(60, 60) !== image.pixel(5, 5))
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/deck.png")
        }
    }
}
