import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The motion of the to-do, notes, reading, currency and fixtures cards: each animation runs on the change
// that starts it with its own curve, ends at its value, jumps under reduce motion where the card
// drops it, and runs no frame while the card is hidden. Runs once with motion and once reduced.
Item {
    id: root
    width: 400
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    readonly property bool reduced: Motion.reduce
    // The to-do feature of the last to-do card made.
    property TodoFeatureFixture todoFixture: null

    Component {
        id: todoCard
        TodoCard {
            width: 200
            height: 160
            accent: "#40c8e0"
        }
    }
    Component {
        id: notesCard
        NotesCard {
            width: 200
            height: 160
            accent: "#ffd60a"
        }
    }
    Component {
        id: booksCard
        BooksCard {
            width: 200
            height: 120
            accent: "#ac8e68"
        }
    }
    Component {
        id: currencyCard
        CurrencyCard {
            width: 240
            height: 160
            accent: "#5e5ce6"
        }
    }

    Component {
        id: fixturesCard
        FixturesCard {
            width: 220
            height: 130
            accent: "#ff9f0a"
        }
    }

    TestCase {
        name: "CardMotion"
        when: windowShown

        // Open tasks in the order given, oldest first.
        function tasks(ids, done) {
            return ids.map((id, i) => ({ id: id, title: "Task " + id, listID: "work",
                                          isDone: (done || []).indexOf(id) >= 0, createdAt: new Date(2026, 0, 1 + i) }))
        }
        function makeTodo(ids, done, size) {
            root.todoFixture = TodoFixtures.make()
            cardFixtures.set(root.todoFixture, "todoLists", [{ id: "work", name: "Work" }])
            cardFixtures.set(root.todoFixture, "todoItems", tasks(ids, done))
            const card = createTemporaryObject(todoCard, root, { todo: root.todoFixture.feature })
            if (size)
                card.height = size
            card.Window.window.update()
            waitForRendering(card)
            return card
        }
        function slotOf(list, id) {
            for (let i = 0; i < list.count; ++i) {
                const slot = list.itemAtIndex(i)
                if (slot && slot.modelData !== undefined && (slot.modelData.id === id || slot.modelData === id))
                    return slot
            }
            return null
        }
        // The slot still drawn for `id`, a leaving one included (the view no longer indexes it).
        function drawn(list, id) {
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                const item = children[i]
                if (item.modelData !== undefined && (item.modelData.id === id || item.modelData === id)
                        && item.opacity > 0)
                    return item
            }
            return null
        }
        // With a picture folder set, saves the item's frames while `moving` holds, to look at
        // the motion; without one it does nothing. Between frames the event loop runs a frame's
        // time, so the animations and the view's layout move on; nothing is asserted on it.
        function film(item, name, moving) {
            if (screenshotDirectory === "")
                return
            for (let i = 0; i < 60 && moving(); ++i) {
                grabImage(item).save(screenshotDirectory + "/" + name + "-" + String(i).padStart(2, "0") + ".png")
                wait(16)
            }
        }
        function listAnimation() {
            return root.reduced ? DeckMotion.listReduced : DeckMotion.list
        }

        function test_todoRowEntersGrowingFromItsTop() {
            const card = makeTodo(["a", "b"])
            const list = findChild(card, "taskList")
            tryCompare(list, "count", 2)
            cardFixtures.set(root.todoFixture, "todoItems", tasks(["a", "b", "c"]))
            tryVerify(() => slotOf(list, "c") !== null)
            const slot = slotOf(list, "c")
            // The list animates its changes under reduce motion too, with the short ease-out.
            compare(slot.animation.duration, listAnimation().duration)
            verify(slot.entering, "the new row enters")
            verify(slot.opacity < 1)
            const grow = slot.transform[0]
            compare(grow.origin.y, 0)
            verify(grow.xScale >= 0.92 && grow.xScale < 1)
            film(card, "todo-enter", () => slot.entering)
            tryVerify(() => !slot.entering)
            compare(slot.opacity, 1)
            compare(grow.xScale, 1)
            // Rows already there when the card came did not enter.
            verify(!slotOf(list, "a").entering)
        }

        function test_todoRowLeavesTowardTheTrailingEdge() {
            const card = makeTodo(["a", "b", "c"])
            const list = findChild(card, "taskList")
            tryCompare(list, "count", 3)
            const leaving = slotOf(list, "b")
            const below = slotOf(list, "c")
            const placeBefore = below.y
            cardFixtures.set(root.todoFixture, "todoItems", tasks(["a", "c"]))
            tryVerify(() => leaving.leaving)
            // Still drawn while it goes, moving right and fading.
            tryVerify(() => leaving.transform[2].x > 0 && leaving.opacity < 1)
            // The row below takes its place while the row still leaves, sliding up from where
            // it was drawn.
            tryVerify(() => below.y < placeBefore)
            verify(leaving.leaving)
            verify(drawn(list, "b") === leaving)
            verify(below.sliding)
            verify(below.transform[2].y > 0)
            tryVerify(() => !below.sliding)
            compare(below.transform[2].y, 0)
            tryVerify(() => drawn(list, "b") === null)
        }

        function test_doneTaskSinksWithTheListAnimationAndBounces() {
            const card = makeTodo(["a", "b", "c"])
            const list = findChild(card, "taskList")
            tryCompare(list, "count", 3)
            const slot = slotOf(list, "a")
            const ring = findChild(findChild(card, "stripRing"), "ringFill")
            compare(ring.value, 0)
            cardFixtures.set(root.todoFixture, "todoItems", tasks(["a", "b", "c"], ["a"]))
            // The same row moves below the open ones: not a new row.
            tryVerify(() => slot.y > 0)
            compare(slotOf(list, "a"), slot)
            verify(!slot.entering)
            verify(slot.sliding)
            const bounce = findChild(slot, "doneBounce")
            // The ring springs, or eases out over 0.16 s under reduce motion.
            compare(ring.animation.duration, root.reduced ? TodoCardLogic.ringReduced.duration : DeckMotion.follow.duration)
            verify(ring.running)
            // The done mark bounces once, not under reduce motion.
            compare(bounce.running, !root.reduced)
            film(card, "todo-done", () => ring.running || slot.sliding || bounce.running)
            tryVerify(() => !bounce.running && !ring.running)
            compare(bounce.value, 1)
            compare(ring.value, 1 / 3)
        }

        function test_tappedTaskTakesItsDoneLookOnTheTapCurve() {
            const card = makeTodo(["a", "b"])
            const list = findChild(card, "taskList")
            tryCompare(list, "count", 2)
            const slot = slotOf(list, "a")
            const look = findChild(slot, "doneLook")
            const title = findChild(slot, "taskTitle")
            compare(title.color.a, 1)
            // The feature marks the tapped task done.
            mouseClick(slot)
            verify(findChild(slot, "taskTitle").font.strikeout)
            // Spring 0.26 s, damping 0.85; under reduce motion an ease-out over 0.16 s.
            compare(look.animation.duration, root.reduced ? TodoCardLogic.tapReduced.duration : TodoCardLogic.tap.duration)
            verify(look.running)
            compare(title.color.a, 1)
            tryVerify(() => !look.running)
            fuzzyCompare(title.color.a, 0.55, 0.01)
            // Hidden, the look changes at once.
            card.visible = false
            cardFixtures.set(root.todoFixture, "todoItems", tasks(["a", "b"]))
            verify(!look.running)
            compare(title.color.a, 1)
        }

        function test_todoNothingMovesWhileHidden() {
            const card = makeTodo(["a", "b", "c"])
            const list = findChild(card, "taskList")
            tryCompare(list, "count", 3)
            const ring = findChild(findChild(card, "stripRing"), "ringFill")
            card.visible = false
            cardFixtures.set(root.todoFixture, "todoItems", tasks(["a", "c", "d"], ["a"]))
            verify(!ring.running)
            compare(ring.value, 1 / 3)
            tryVerify(() => slotOf(list, "d") !== null)
            for (const id of ["a", "c", "d"]) {
                const slot = slotOf(list, id)
                verify(!slot.entering && !slot.sliding && !slot.leaving, id)
                verify(!findChild(slot, "doneBounce").running, id)
            }
            // The gone row went at once instead of playing its leave.
            compare(drawn(list, "b"), null)
        }

        function test_todoNewRowScrollsToTheCentreAndLightsUp() {
            const ids = ["a", "b", "c", "d", "e", "f", "g", "h", "i"]
            const card = makeTodo(ids)
            const list = findChild(card, "taskList")
            tryCompare(list, "count", ids.length)
            compare(list.contentY, 0)
            const field = findChild(card, "todoField")
            field.forceActiveFocus()
            card.draft = "Zed"
            keyClick(Qt.Key_Return)
            // The feature files the new task at the end of the shown list.
            const added = root.todoFixture.state.todoItems[ids.length]
            compare(added.title, "Zed")
            compare(card.justAdded, added.id)
            const scroller = findChild(card, "taskScroller")
            if (root.reduced) {
                verify(!scroller.running)
                verify(list.contentY > 0, "jumped to the new row")
            } else {
                verify(scroller.running)
                tryVerify(() => !scroller.running)
            }
            // The new row ends in view, near the middle.
            const slot = slotOf(list, added.id)
            const middle = slot.y + slot.height / 2 - list.contentY
            verify(middle > 0 && middle <= list.height, String(middle))
            const outline = findChild(slot, "outlineFade")
            // The outline fades in over 0.3 s, reduce motion or not, and out when the mark goes.
            compare(outline.animation.duration, DeckMotion.highlight.duration)
            tryCompare(outline, "value", 1)
            tryCompare(outline, "value", 0, 4000)
        }

        function test_todoListFadesOutAtTheBottom() {
            const ids = ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"]
            const card = makeTodo(ids, [], 300)
            const list = findChild(card, "taskList")
            tryCompare(list, "count", ids.length)
            card.Window.window.update()
            waitForRendering(card)
            const image = grabImage(card)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/todo-fade-mask.png")
            const at = list.mapToItem(card, list.width - 30, 0)
            // A row's fill near the top of the list, and one in the last pixels above its
            // bottom edge, where the mask has nearly cleared it.
            let top = 0
            for (let y = 2; y < 20; ++y)
                top = Math.max(top, image.red(at.x, at.y + y))
            let edge = -1
            for (let y = list.height - 1; y > list.height - 5 && edge < 0; --y) {
                for (let i = 0; i < list.count; ++i) {
                    const slot = list.itemAtIndex(i)
                    if (slot && slot.y <= y + list.contentY && y + list.contentY < slot.y + slot.height)
                        edge = y
                }
            }
            verify(edge >= 0, "a row reaches the bottom edge")
            const bottom = image.red(at.x, at.y + edge)
            // The rows are drawn whatever the renderer.
            verify(top >= 10, "row fill near the top: " + top)
            // The software renderer draws no mask; every other one fades the bottom out.
            const masks = list.GraphicsInfo.api !== GraphicsInfo.Software && list.GraphicsInfo.api !== GraphicsInfo.Unknown
            compare(list.layer.enabled, masks)
            if (masks)
                verify(bottom <= 5, "row fill at the bottom edge: " + bottom)
            else
                verify(bottom >= 10, "unmasked row fill at the bottom edge: " + bottom)
        }

        function test_noteEntersFromTheTopAndLeavesShrinking() {
            const state = NotesFixtures.make()
            state.assign("notes", ["one", "two"])
            const card = createTemporaryObject(notesCard, root, { notes: state.feature })
            card.Window.window.update()
            waitForRendering(card)
            const list = findChild(card, "noteList")
            tryCompare(list, "count", 2)
            state.assign("notes", ["three", "one", "two"])
            tryVerify(() => slotOf(list, "three") !== null)
            const slot = slotOf(list, "three")
            verify(slot.entering)
            // Comes down from above its place.
            verify(slot.transform[2].y < 0)
            film(card, "note-enter", () => slot.entering)
            tryVerify(() => !slot.entering)
            compare(slot.transform[2].y, 0)
            compare(slot.opacity, 1)

            const going = slotOf(list, "one")
            state.assign("notes", ["three", "two"])
            tryVerify(() => going.leaving)
            tryVerify(() => going.transform[1].xScale < 1 && going.opacity < 1)
            verify(going.transform[1].xScale >= 0.95)
            // It shrinks about the middle of the row it was, though its place is already given up.
            verify(going.drawnHeight > 0)
            compare(going.transform[1].origin.y, going.drawnHeight / 2)
            film(card, "note-leave", () => drawn(list, "one") !== null)
            tryVerify(() => drawn(list, "one") === null)
        }

        function test_bookPageCountsToTheNewPage() {
            const state = BooksFixtures.make()
            cardFixtures.set(state, "readingBooks", [{ bookID: "b", title: "Dune", totalPages: 300, currentPage: 10 }])
            const card = createTemporaryObject(booksCard, root, { books: state.feature })
            card.Window.window.update()
            waitForRendering(card)
            const text = findChild(card, "pageText")
            const count = findChild(card, "pageCount")
            const fill = findChild(card, "progressFill")
            const bar = findChild(card, "progressFillBar")
            compare(text.text, "10 of 300")
            cardFixtures.set(state, "readingBooks", [{ bookID: "b", title: "Dune", totalPages: 300, currentPage: 20 }])
            if (root.reduced) {
                verify(!count.running)
                compare(text.text, "20 of 300")
                // The bar is at the new page at once.
                verify(!fill.running)
                fuzzyCompare(bar.width, bar.parent.width * 20 / 300, 0.01)
                return
            }
            verify(count.running)
            // The bar moves on the same state spring, from the old page.
            compare(fill.animation.duration, DeckMotion.state.duration)
            verify(fill.running)
            fuzzyCompare(bar.width, bar.parent.width * 10 / 300, 0.01)
            tryVerify(() => !fill.running)
            fuzzyCompare(bar.width, bar.parent.width * 20 / 300, 0.01)
            // Drawn on the way through the pages between.
            tryVerify(() => text.text !== "10 of 300" && text.text !== "20 of 300" || !count.running)
            tryVerify(() => !count.running)
            compare(text.text, "20 of 300")

            card.visible = false
            cardFixtures.set(state, "readingBooks", [{ bookID: "b", title: "Dune", totalPages: 300, currentPage: 30 }])
            verify(!count.running)
            compare(text.text, "30 of 300")
            verify(!fill.running)
            fuzzyCompare(bar.width, bar.parent.width * 30 / 300, 0.01)
        }

        function test_currencySwapTurnsAndCopyLightsUp() {
            const state = MarketsFixtures.make({ currencyBase: "EUR", currencySymbols: ["USD", "GBP", "MYR", "JPY"] })
            cardFixtures.set(state, "currencyRates", [{ symbol: "USD", rate: 1.085 }, { symbol: "GBP", rate: 0.85 },
                                                      { symbol: "MYR", rate: 5.1 }, { symbol: "JPY", rate: 160.5 }])
            state.assign("currencyConverterTarget", "USD")
            const card = createTemporaryObject(currencyCard, root, { markets: state.feature })
            card.Window.window.update()
            waitForRendering(card)
            const turn = findChild(card, "swapTurn")
            const copied = findChild(card, "copiedMix")
            mouseClick(findChild(card, "swapButton"))
            compare(turn.target, 180)
            if (root.reduced) {
                verify(!turn.running)
            } else {
                compare(turn.animation.duration, DeckMotion.follow.duration)
                verify(turn.running)
                film(card, "currency-swap", () => turn.running)
                tryVerify(() => !turn.running)
            }
            compare(turn.value, 180)

            mouseClick(findChild(card, "resultButton"))
            if (root.reduced) {
                verify(!copied.running)
            } else {
                compare(copied.animation.duration, CurrencyCardLogic.copiedSpring.duration)
                verify(copied.running)
                tryVerify(() => !copied.running)
            }
            compare(copied.value, 1)
            compare(findChild(card, "copyMark").opacity, 1)
            tryCompare(copied, "value", 0, 3000)

            // Hidden, a swap turns nothing on screen.
            card.visible = false
            card.swap()
            compare(turn.target, 360)
            verify(!turn.running)
            compare(turn.value, 360)
        }

        function test_currencyQuickRatesCountWithTheAmount() {
            const state = MarketsFixtures.make({ currencyBase: "EUR", currencySymbols: ["USD", "GBP", "MYR", "JPY"] })
            cardFixtures.set(state, "currencyRates", [{ symbol: "USD", rate: 1.085 }, { symbol: "GBP", rate: 0.85 },
                                                      { symbol: "MYR", rate: 5.1 }, { symbol: "JPY", rate: 160.5 }])
            state.assign("currencyConverterTarget", "USD")
            const card = createTemporaryObject(currencyCard, root, { markets: state.feature })
            card.Window.window.update()
            waitForRendering(card)
            const row = findChild(card, "quickRate_JPY")
            const count = findChild(row, "quickCount")
            const value = findChild(row, "quickValue")
            compare(value.text, "160.5")
            card.amountText = "10"
            if (root.reduced) {
                verify(!count.running)
            } else {
                compare(count.animation.duration, CurrencyCardLogic.quickSpring.duration)
                verify(count.running)
                tryVerify(() => !count.running)
            }
            compare(value.text, CurrencyCardLogic.resultText(1605))
        }

        function test_currencyQuickRatesMoveWhenTheTargetChanges() {
            const state = MarketsFixtures.make({ currencyBase: "EUR", currencySymbols: ["USD", "GBP", "MYR", "JPY"] })
            cardFixtures.set(state, "currencyRates", [{ symbol: "USD", rate: 1.085 }, { symbol: "GBP", rate: 0.85 },
                                                      { symbol: "MYR", rate: 5.1 }, { symbol: "JPY", rate: 160.5 }])
            state.assign("currencyConverterTarget", "USD")
            const card = createTemporaryObject(currencyCard, root, { markets: state.feature })
            card.Window.window.update()
            waitForRendering(card)
            // USD is the target: the rows read GBP, MYR, JPY.
            const gbp = findChild(card, "quickRate_GBP")
            const jpy = findChild(card, "quickRate_JPY")
            const slide = findChild(gbp, "quickSlide")
            const before = gbp.y
            mouseClick(findChild(card, "quickRate_MYR"))
            compare(state.state.currencyConverterTarget, "MYR")
            // Now USD, GBP, JPY: the same GBP row moves one place down, JPY keeps its place.
            tryVerify(() => findChild(card, "quickRate_USD") !== null)
            compare(findChild(card, "quickRate_GBP"), gbp)
            tryVerify(() => gbp.y > before)
            verify(!findChild(jpy, "quickSlide").running)
            if (root.reduced) {
                verify(!slide.running)
                compare(gbp.transform[0].y, 0)
            } else {
                // Drawn from its old place first, then on the quick rates' spring to the new.
                compare(slide.animation.duration, CurrencyCardLogic.quickSpring.duration)
                verify(slide.running)
                verify(gbp.transform[0].y < 0)
                film(card, "currency-quick", () => slide.running)
                tryVerify(() => !slide.running)
                compare(gbp.transform[0].y, 0)
            }
            // Hidden, a change of target moves the rows at once.
            card.visible = false
            state.assign("currencyConverterTarget", "USD")
            tryVerify(() => findChild(card, "quickRate_USD") === null)
            verify(!slide.running)
        }

        // A live match of Saturday 7 March 2026 from 15:00 UTC, `hours` later.
        function liveMatch(home, away, hours, homeScore, awayScore) {
            return { home: home, away: away, date: new Date(Date.UTC(2026, 2, 7, 15 + hours)), liveDetail: "67'",
                     homeScore: homeScore, awayScore: awayScore }
        }
        function test_fixtureScoreCountsToTheNewScore() {
            const state = FootballFixtures.make({})
            cardFixtures.set(state, "fixtures", [liveMatch("ARS", "CHE", 0, 0, 0), liveMatch("LIV", "EVE", 1, 1, 1)])
            const card = createTemporaryObject(fixturesCard, root, { football: state.feature,
                                                                    prayer: PrayerFixtures.make({}).feature })
            const pager = findChild(card, "pager")
            tryVerify(() => pager.count === 2)
            card.Window.window.update()
            waitForRendering(card)
            const page = pager.itemAtIndex(0)
            const centre = findChild(page, "centreText")
            const home = findChild(page, "homeGoalsMotion")
            const away = findChild(page, "awayGoalsMotion")
            compare(centre.text, "0–0")
            // Three goals at home: the same page counts up, the away side stays.
            cardFixtures.set(state, "fixtures", [liveMatch("ARS", "CHE", 0, 3, 0), liveMatch("LIV", "EVE", 1, 1, 1)])
            compare(pager.itemAtIndex(0), page)
            verify(!away.running)
            if (root.reduced) {
                verify(!home.running)
            } else {
                verify(home.running)
                compare(home.animation.duration, DeckMotion.state.duration)
                tryVerify(() => centre.text === "1–0" || centre.text === "2–0", 1000, centre.text)
                film(card, "fixtures-score", () => home.running)
            }
            tryVerify(() => !home.running)
            compare(centre.text, "3–0")
            // Other matches in the place of these: their scores show at once.
            cardFixtures.set(state, "fixtures", [liveMatch("TOT", "WHU", 2, 4, 2), liveMatch("LIV", "EVE", 1, 1, 1)])
            tryVerify(() => pager.itemAtIndex(0) !== null && findChild(pager.itemAtIndex(0), "centreText").text === "4–2")
            verify(!findChild(pager.itemAtIndex(0), "homeGoalsMotion").running)
            // Hidden, a new score shows at once.
            const shown = pager.itemAtIndex(0)
            card.visible = false
            cardFixtures.set(state, "fixtures", [liveMatch("TOT", "WHU", 2, 5, 2), liveMatch("LIV", "EVE", 1, 1, 1)])
            verify(!findChild(shown, "homeGoalsMotion").running)
            compare(findChild(shown, "centreText").text, "5–2")
        }

        function test_singleFixtureScoreCounts() {
            const state = FootballFixtures.make({})
            cardFixtures.set(state, "fixtures", [liveMatch("ARS", "CHE", 0, 1, 0)])
            const card = createTemporaryObject(fixturesCard, root, { football: state.feature,
                                                                    prayer: PrayerFixtures.make({}).feature })
            const page = findChild(card, "singlePage")
            verify(page.visible)
            const away = findChild(page, "awayGoalsMotion")
            cardFixtures.set(state, "fixtures", [liveMatch("ARS", "CHE", 0, 1, 2)])
            compare(away.running, !root.reduced)
            tryVerify(() => !away.running)
            compare(findChild(page, "centreText").text, "1–2")
        }
    }
}
