import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The access card with its roster and add-tester popovers, and the reviews card with its
// composer, over stores features made here; each view's states rendered and checked for a picture.
Item {
    id: root

    width: 560
    height: 620

    property var calls: []

    Component { id: accessCard; StoreAccessCard { accent: "mediumpurple" } }
    Component { id: reviewsCard; StoreReviewsCard { accent: "gold" } }
    Component { id: frameComponent; Rectangle { color: "black"; x: 90; y: 10; width: 238; height: 113 } }

    TestCase {
        name: "StoreAccessCards"
        when: windowShown

        function init() { root.calls = [] }

        function visualChild(item, name) {
            if (!item)
                return null
            if (item.objectName === name && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = visualChild(item.children[i], name)
                if (found)
                    return found
            }
            if (item.contentItem && item.contentItem !== item) {
                const found = visualChild(item.contentItem, name)
                if (found)
                    return found
            }
            return null
        }

        // The card fills a deck cell's inside, as the chrome leaves it.
        function makeCard(kind, cardComponent, fixture) {
            const frame = createTemporaryObject(frameComponent, root)
            const stores = StoresFixtures.make({})
            stores.called.connect(text => root.calls.push(text))
            if (fixture !== "")
                storeAccessFixtures.fill(stores.state, kind, fixture)
            const card = cardComponent.createObject(frame, { stores: stores.feature })
            card.anchors.fill = frame
            card.anchors.margins = 10
            return { frame: frame, card: card, fixture: stores }
        }

        // Fails on a blank, black or mis-sized picture of the item alone; saves it when asked.
        // A height of 0 stands for the item's own, a form's that follows its content.
        function shoot(item, width, height, file) {
            item.Window.window.update()
            waitForRendering(item)
            const path = storeAccessFixtures.picturePath(file)
            let saved = null
            verify(item.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved !== null)
            verify(saved)
            const picture = storeAccessFixtures.picture(path)
            compare(picture.width, width)
            compare(picture.height, height > 0 ? height : Math.round(item.height))
            verify(picture.bright > 10, "bright pixels: " + picture.bright)
        }

        function test_accessCard_data() {
            return [
                { tag: "nothing connected", fixture: "", setup: true, refresh: false, addTester: false, lines: 0 },
                { tag: "first load", fixture: "loading", loading: true, refresh: true, addTester: false, lines: 0 },
                { tag: "rosters", fixture: "lines", refresh: true, addTester: true, lines: 2,
                  count: "3", detail: "1 admins · 1 invited", second: "1" },
                { tag: "a store that failed", fixture: "problem", refresh: true, addTester: false, lines: 2,
                  count: "1", detail: "1 admins", problem: "Needs an Admin service account" },
                { tag: "groups while nothing is connected", fixture: "groupsOnly", setup: true, refresh: false,
                  addTester: true, lines: 0 },
            ]
        }

        function test_accessCard(data) {
            const made = makeCard("access", accessCard, data.fixture)
            const card = made.card
            compare(visualChild(card, "headerTitle").text, "ACCESS")
            compare(visualChild(card, "accessSetup") !== null, data.setup === true)
            compare(visualChild(card, "accessLoading") !== null, data.loading === true)
            compare(visualChild(card, "accessRefresh") !== null, data.refresh)
            compare(visualChild(card, "addTesterButton") !== null, data.addTester)
            for (let i = 0; i < data.lines; ++i)
                verify(visualChild(card, "accessLine" + i))
            verify(visualChild(card, "accessLine" + data.lines) === null)
            if (data.count) {
                const line = visualChild(card, "accessLine0")
                compare(visualChild(line, "lineCount").text, data.count)
                compare(visualChild(line, "lineDetail").text, data.detail)
            }
            if (data.problem)
                compare(visualChild(visualChild(card, "accessLine1"), "lineProblem").text, data.problem)
            shoot(made.frame, 238, 113, "access-" + data.tag.replace(/ /g, "-"))
            if (data.setup) {
                mouseClick(visualChild(card, "promptButton"))
                compare(root.calls, ["dashboard Integrations"])
            }
        }

        function test_lineOpensRosterOrSettings() {
            const made = makeCard("access", accessCard, "problem")
            made.card.Window.window.update()
            waitForRendering(made.card)
            // Google Play has no roster: its line opens the module's settings.
            mouseClick(visualChild(made.card, "accessLine1"))
            compare(root.calls, ["settings storeAccess"])
            mouseClick(visualChild(made.card, "accessLine0"))
            const roster = made.card.rosterPopover
            tryVerify(() => roster.opened)
            compare(made.card.peopleStore, "appStore")
        }

        function test_roster() {
            const made = makeCard("access", accessCard, "lines")
            made.card.openRoster("")
            const popover = made.card.rosterPopover
            tryVerify(() => popover.opened)
            const view = visualChild(popover.contentItem, "TeamRosterView")
            verify(view)
            tryCompare(view.logic.rows, "length", 6)
            tryCompare(visualChild(view, "rosterHeaderTitle"), "text", "App Store")
            compare(visualChild(view, "rosterHeaderCount").text, "4")
            verify(visualChild(view, "rosterStorePicker"))
            tryVerify(() => visualChild(view, "rosterSearch").activeFocus)
            shoot(view, 340, 400, "roster-both")

            keyClick("f")
            keyClick("i")
            keyClick("n")
            compare(view.logic.query, "fin")
            // "Cy Finance" by name and "Dan Draft" by the readable role View Financial Data.
            compare(view.logic.rows.map(row => row.email), ["cy@example.com", "dan@play.example"])
            shoot(view, 340, 400, "roster-search")

            mouseClick(visualChild(view, "rosterFilter_pending"))
            compare(view.logic.rows.map(row => row.email), ["dan@play.example"])
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            keyClick("z")
            compare(view.logic.emptyKind, TeamRosterModel.Search)
            verify(visualChild(view, "rosterEmpty"))
            shoot(view, 340, 400, "roster-no-results")
        }

        function test_addTester() {
            const made = makeCard("access", accessCard, "lines")
            mouseClick(visualChild(made.card, "addTesterButton"))
            const popover = made.card.addTesterPopover
            tryVerify(() => popover.opened)
            const form = visualChild(popover.contentItem, "AddTesterView")
            verify(form)
            compare(visualChild(form, "testerAppName").text, "Notch")
            compare(visualChild(form, "testerGroup").currentText, "Friends")
            const email = visualChild(form, "testerEmail")
            tryVerify(() => email.activeFocus)
            verify(!visualChild(form, "testerSend").enabled)
            shoot(form, 320, 0, "tester-empty")

            for (const key of "ann@example")
                keyClick(key)
            verify(visualChild(form, "testerHint") === null)
            keyClick(Qt.Key_Return)
            verify(visualChild(form, "testerHint"))
            compare(root.calls, [])
            shoot(form, 320, 0, "tester-hint")

            keyClick(".")
            keyClick("c")
            keyClick("o")
            verify(visualChild(form, "testerSend").enabled)
            mouseClick(visualChild(form, "testerSend"))
            // The group is remembered and the invitation sent; the team has no key here, so App
            // Store Connect is never reached and the form says the send failed.
            compare(made.fixture.stored("lastBetaGroupID"), "g1")
            tryVerify(() => root.calls.indexOf("addTestFlightTester") >= 0)
            tryCompare(visualChild(form, "testerResultText"), "text",
                       "Couldn't add the tester. Check the key has the Admin or App Manager role, then try again.")
            compare(email.text, "ann@example.co")
            compare(visualChild(form, "testerSendTitle").text, "Send invite")
            verify(visualChild(form, "testerFields").enabled)
            shoot(form, 320, 0, "tester-failed")
        }

        function test_reviewsCard_data() {
            return [
                { tag: "nothing connected", fixture: "", block: "reviewsSetup", header: false },
                { tag: "first load", fixture: "loading", block: "reviewsLoading", header: true },
                { tag: "every store failed", fixture: "failed", block: "reviewsStatus", header: true,
                  status: "Couldn't load reviews. Check the store keys in Settings." },
                { tag: "three reviews", fixture: "reviews", block: "reviewContent", header: true, filter: true,
                  position: "1/3", pill: "Reply" },
                { tag: "one review", fixture: "one", block: "reviewContent", header: true, filter: true,
                  app: "Notch", pill: "Reply" },
                { tag: "replied", fixture: "replied", block: "reviewContent", header: true, filter: true,
                  app: "Notch", replied: true },
            ]
        }

        function test_reviewsCard(data) {
            const made = makeCard("reviews", reviewsCard, data.fixture)
            const card = made.card
            compare(visualChild(card, "headerTitle").text, "REVIEWS")
            verify(visualChild(card, data.block))
            compare(visualChild(card, "reviewsRefresh") !== null, data.header)
            compare(visualChild(card, "reviewsFilter") !== null, data.filter === true)
            if (data.status)
                compare(visualChild(card, "reviewsStatusText").text, data.status)
            if (data.position)
                compare(visualChild(card, "reviewsPosition").text, data.position)
            if (data.app)
                compare(visualChild(card, "reviewsAppName").text, data.app)
            if (data.pill)
                compare(visualChild(card, "pillTitle").text, data.pill)
            compare(visualChild(card, "reviewReplied") !== null, data.replied === true)
            shoot(made.frame, 238, 113, "reviews-" + data.tag.replace(/ /g, "-"))
        }

        function test_pagerAndFilter() {
            const made = makeCard("reviews", reviewsCard, "reviews")
            const card = made.card
            compare(visualChild(card, "reviewsFilterCount").text, "2")
            mouseClick(visualChild(card, "previousReview"))
            compare(visualChild(card, "reviewsPosition").text, "3/3")
            compare(visualChild(card, "reviewBody").text, "No written review")
            mouseClick(visualChild(card, "nextReview"))
            mouseClick(visualChild(card, "nextReview"))
            compare(visualChild(card, "reviewsPosition").text, "2/3")
            verify(visualChild(card, "reviewReplied"))
            mouseClick(visualChild(card, "reviewsFilter"))
            const menu = card.filterMenu
            tryVerify(() => menu.opened)
            const option = menu.itemAt(1)
            compare(option.text, "Needs reply")
            mouseClick(option)
            compare(card.logic.filter, "needsReply")
            compare(visualChild(card, "reviewsPosition").text, "1/2")
            compare(visualChild(card, "reviewsFilterSymbol").name, "line.3.horizontal.decrease.circle.fill")
        }

        function test_composer() {
            const made = makeCard("reviews", reviewsCard, "reviews")
            const card = made.card
            mouseClick(visualChild(card, "replyPill"))
            const popover = card.replyPopover
            tryVerify(() => popover.opened)
            const view = visualChild(popover.contentItem, "ReviewReplyView")
            verify(view)
            compare(visualChild(view, "replyStore").text, "Google Play")
            compare(visualChild(view, "replyMeta").text, "Sam · Notch")
            compare(visualChild(view, "replyCounter").text, "0/350")
            const editor = visualChild(view, "replyEditor")
            tryVerify(() => editor.activeFocus)
            verify(!visualChild(view, "replySend").enabled)
            shoot(view, 320, 0, "composer-empty")

            for (const key of "Thanks")
                keyClick(key)
            compare(visualChild(view, "replyCounter").text, "6/350")
            // Escape keeps the draft with the card.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popover.visible)
            compare(visualChild(card, "pillTitle").text, "Finish reply")
            mouseClick(visualChild(card, "replyPill"))
            tryVerify(() => popover.opened)
            const reopened = visualChild(popover.contentItem, "ReviewReplyView")
            compare(visualChild(reopened, "replyEditor").text, "Thanks")

            visualChild(reopened, "replyEditor").text = "x".repeat(351)
            verify(visualChild(reopened, "replyOverLimit"))
            compare(visualChild(reopened, "replyOverLimit").text, "Google Play allows 350 characters. Shorten the reply to send it.")
            verify(!visualChild(reopened, "replySend").enabled)
            shoot(reopened, 320, 0, "composer-over-limit")

            visualChild(reopened, "replyEditor").text = "Thanks, fixed in 2.1!\n"
            tryVerify(() => visualChild(reopened, "replyEditor").activeFocus)
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            // Sent with the selected Play account, which has no key here: the reply fails.
            tryVerify(() => root.calls.indexOf("replyToReview") >= 0)
            tryVerify(() => visualChild(reopened, "replyFailed") !== null)
            verify(popover.opened)
            shoot(reopened, 320, 0, "composer-failed")
        }

        function test_composerReadOnly() {
            const made = makeCard("reviews", reviewsCard, "replied")
            mouseClick(visualChild(made.card, "reviewButton"))
            const popover = made.card.replyPopover
            tryVerify(() => popover.opened)
            const view = visualChild(popover.contentItem, "ReviewReplyView")
            verify(visualChild(view, "replyAnswered"))
            verify(visualChild(view, "replyEditor") === null)
            compare(visualChild(view, "replyTitle").text, "Love it")
            shoot(view, 320, 0, "composer-replied")
        }
    }
}
