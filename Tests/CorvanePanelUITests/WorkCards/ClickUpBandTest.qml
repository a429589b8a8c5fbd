import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.Models

// The ClickUp band over features made for the test: not connected, the first load failing, loaded with
// tiles and rows, the hidden elements, the tiles and the list button opening the browser on
// their due bucket, and the browser's filters; with a screenshot of each main state.
Item {
    id: root

    width: 640
    height: 560

    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property ClickUpFeatureFixture fixture
            property alias band: band
            color: "black"
            ClickUpBand { id: band; width: parent.width; height: parent.height; clickUpFeature: frame.fixture.feature }
        }
    }

    Component {
        id: browserComponent
        ClickUpDetailsView {}
    }

    TestCase {
        name: "ClickUpBand"
        when: windowShown

        // The band's row in the deck, as tall as the deck's rule makes it.
        readonly property real deckHeight: BandViewLogic.heightOf(Module.ClickUp, false, 0, false, false)

        function findAll(item, name) {
            let found = []
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(findAll(item.children[i], name))
            return found
        }
        function shown(items) {
            return items.filter(item => item.visible)
        }
        // A feature whose state holds `fields`, with what the views ask of it going to root.calls.
        function makeFixture(fields) {
            const fixture = ClickUpFixtures.make(fields)
            fixture.called.connect(text => root.calls.push(text))
            return fixture
        }
        function makeBand(fields) {
            const fixture = makeFixture(fields)
            const frame = createTemporaryObject(frameComponent, root, { fixture: fixture, width: 620, height: deckHeight })
            frame.band.now = workFixtures.now
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        function loadedFields(rows) {
            return {
                clickUpTokenSaved: true,
                clickUpUpdatedAt: new Date(workFixtures.now.getTime() - 600000),
                clickUpTasks: workFixtures.tasks(rows)
            }
        }
        function checkScreenshot(item, file) {
            item.Window.window.update()
            waitForRendering(item)
            const image = grabImage(item)
            compare(image.width, item.width)
            compare(image.height, item.height)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 60, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        function test_notConnectedShowsTheConnectButton() {
            const frame = makeBand({})
            verify(findChild(frame, "clickUpConnect").visible)
            compare(shown(findAll(frame, "clickUpTile")).length, 0)
            compare(findChild(frame, "clickUpStatusText").text, "CONNECT")
            verify(!findChild(frame, "clickUpRefresh").enabled)
            mouseClick(findChild(frame, "clickUpConnect"))
            compare(root.calls, ["dashboard Integrations"])
            checkScreenshot(frame, "clickup-connect")
            // Drawn on the band's dark glass in its purple, never as a plain white button.
            const button = findChild(frame, "clickUpConnect")
            const image = grabImage(frame)
            const inside = button.mapToItem(frame, 3, button.height / 2)
            const pixel = image.pixel(Math.round(inside.x), Math.round(inside.y))
            verify(pixel.r + pixel.g + pixel.b < 1.2, "the button's fill: " + pixel)
            verify(pixel.b > pixel.g, "the button's fill is the band's purple: " + pixel)
        }

        function test_firstLoadFailedShowsOnlyTheError() {
            const frame = makeBand({ clickUpTokenSaved: true, clickUpError: "ClickUp unavailable. Check the token." })
            verify(findChild(frame, "clickUpError").visible)
            compare(findChild(frame, "clickUpErrorText").text, "ClickUp unavailable. Check the token.")
            compare(findChild(frame, "clickUpStatusText").text, "ATTENTION")
            compare(shown(findAll(frame, "clickUpTile")).length, 0)
            checkScreenshot(frame, "clickup-error")
        }

        // Every part the band shows lies inside its deck row, above the bottom margin.
        function checkInsideTheRow(frame) {
            const check = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const part = item.children[i]
                    if (!part.visible)
                        continue
                    const bottom = part.mapToItem(frame.band, 0, part.height).y
                    verify(bottom <= frame.band.height - 8 + 0.5,
                           part + " " + part.objectName + " ends at " + bottom + " in a band " + frame.band.height + " tall")
                    check(part)
                }
            }
            check(findChild(frame, "clickUpHeader").parent)
        }

        function test_loadedShowsTilesAndTheFirstTask() {
            const frame = makeBand(loadedFields([
                { name: "Fix the login crash", priority: "urgent", dueInHours: -30, list: "Bugs" },
                { name: "Review the pricing page", priority: "high", dueInHours: 3, list: "Web" },
                { name: "Plan the offsite" }
            ]))
            verify(!findChild(frame, "clickUpStatus").visible)
            const tiles = shown(findAll(frame, "clickUpTile"))
            compare(tiles.map(tile => findChild(tile, "tileCount").text), ["1", "1", "3"])
            compare(tiles.map(tile => findChild(tile, "tileTitle").text), ["Overdue", "Due today", "Open"])
            // Under the tiles the deck's row holds the most pressing task.
            let rows = shown(findAll(frame, "clickUpTaskRow"))
            compare(rows.map(row => findChild(row, "taskName").text), ["Fix the login crash"])
            compare(findChild(rows[0], "taskList").text, "Bugs")
            verify(findChild(rows[0], "taskDuePill").visible)
            checkInsideTheRow(frame)
            checkScreenshot(frame, "clickup-loaded")
            // Hovering shows the open hint; the row is pressed like a card while held.
            compare(findChild(rows[0], "taskOpenHint").opacity, 0)
            mouseMove(rows[0], rows[0].width / 2, rows[0].height / 2)
            tryCompare(findChild(rows[0], "taskOpenHint"), "opacity", 1)
            mousePress(rows[0])
            verify(findChild(rows[0], "taskRowPress").pressed)
            mouseRelease(rows[0])
            compare(root.calls, ["open https://app.clickup.com/t/Fix the login crash"])
            mouseClick(findChild(frame, "clickUpRefresh"))
            tryCompare(root.calls, "length", 2)
            compare(root.calls[1], "refreshClickUp")
            // Without the tiles there is room for the two most pressing tasks.
            frame.fixture.assign("clickUpVisibleElements", ["nextUpTask"])
            rows = shown(findAll(frame, "clickUpTaskRow"))
            compare(rows.map(row => findChild(row, "taskName").text), ["Fix the login crash", "Review the pricing page"])
            checkInsideTheRow(frame)
            checkScreenshot(frame, "clickup-rows-only")
        }

        function test_everyStateFitsTheDeckRow_data() {
            const loaded = loadedFields([{ name: "One", dueInHours: 2 }, { name: "Two" }])
            const cleared = loadedFields([])
            const workspaceLine = loadedFields([{ name: "One" }])
            workspaceLine.clickUpVisibleElements = ["overdueTile", "dueTodayTile", "openTile", "workspaceLabel"]
            workspaceLine.clickUpWorkspaces = workFixtures.workspaces(["Acme", "Home"])
            return [
                { tag: "not connected", fields: {} },
                { tag: "first load failed", fields: { clickUpTokenSaved: true,
                    clickUpError: "ClickUp unavailable. Check the token, its permissions, and your connection." } },
                { tag: "first load running", fields: { clickUpTokenSaved: true, clickUpSyncing: true } },
                { tag: "tiles and tasks", fields: loaded },
                { tag: "all clear", fields: cleared },
                { tag: "workspace line", fields: workspaceLine }
            ]
        }
        function test_everyStateFitsTheDeckRow(data) {
            const frame = makeBand(data.fields)
            compare(frame.band.height, deckHeight)
            checkInsideTheRow(frame)
        }

        function test_tilesAndListOpenTheBrowser() {
            const frame = makeBand(loadedFields([
                { name: "Late", dueInHours: -30 },
                { name: "Today", dueInHours: 2 },
                { name: "Someday" }
            ]))
            mouseClick(shown(findAll(frame, "clickUpTile"))[0])
            compare(frame.band.detailDueFilter, "overdue")
            verify(frame.band.showDetails)
            tryVerify(() => frame.band.detailsView && frame.band.detailsView.visible)
            const browser = frame.band.detailsView
            compare(findChild(browser, "browserFooter").text, "1 of 3 tasks")
            compare(findChild(browser, "browserDue").selectedLabel, "Overdue")
            browser.dueFilter = ""
            compare(findChild(browser, "browserFooter").text, "3 of 3 tasks")
            browser.query = "nothing like it"
            verify(findChild(browser, "browserEmpty").visible)
            compare(findChild(browser, "browserEmptyButton").text, "Clear filters")
            mouseClick(findChild(browser, "browserEmptyButton"))
            compare(browser.query, "")
            compare(findChild(browser, "browserFooter").text, "3 of 3 tasks")
            frame.band.showDetails = false
            // The list button opens it again, on any date.
            mouseClick(findChild(frame, "clickUpList"))
            compare(frame.band.detailDueFilter, "")
            verify(frame.band.showDetails)
        }

        function test_hiddenElementsLeaveTheHeader() {
            const fields = loadedFields([{ name: "One" }])
            fields.clickUpVisibleElements = []
            const frame = makeBand(fields)
            compare(shown(findAll(frame, "clickUpTile")).length, 0)
            compare(shown(findAll(frame, "clickUpTaskRow")).length, 0)
            verify(!findChild(frame, "clickUpAllClear").visible)
            verify(!findChild(frame, "clickUpWorkspace").visible)
        }

        function test_allClearAndWorkspaceLine() {
            const fields = loadedFields([])
            fields.clickUpWorkspaces = workFixtures.workspaces(["Acme", "Home"])
            const frame = makeBand(fields)
            verify(findChild(frame, "clickUpAllClear").visible)
            verify(!findChild(frame, "clickUpWorkspace").visible)
            frame.fixture.assign("clickUpVisibleElements", ["overdueTile", "dueTodayTile", "openTile", "workspaceLabel"])
            frame.fixture.assign("clickUpWorkspaceFilter", "Acme")
            verify(findChild(frame, "clickUpWorkspace").visible)
            compare(findChild(frame, "clickUpWorkspace").text, "Acme")
        }

        // The browser on its own, as the band's popover holds it.
        function makeBrowser(fields) {
            const fixture = makeFixture(fields)
            const browser = createTemporaryObject(browserComponent, root, { clickUpFeature: fixture.feature, now: workFixtures.now })
            browser.Window.window.update()
            waitForRendering(browser)
            return browser
        }

        // The choices carry their titles and symbols over the current option; picking one in
        // its popover narrows the list; a workspace choice goes to the model.
        function test_browserChoicesNarrowTheList() {
            const fields = loadedFields([
                { name: "Ship it", status: "in progress", priority: "urgent", workspace: "Acme", list: "Web",
                  tags: ["release"], spent: 5400000, estimate: 3600000, dueInHours: -30 },
                { name: "Write docs", status: "open", workspace: "Acme" },
                { name: "Garden", status: "open", workspace: "Home" }
            ])
            fields.clickUpWorkspaces = workFixtures.workspaces(["Acme", "Home"])
            const browser = makeBrowser(fields)
            const choices = ["browserWorkspace", "browserDue", "browserPriority", "browserStatus"]
                .map(name => findChild(browser, name))
            compare(choices.map(choice => choice.title), ["Workspace", "Due", "Priority", "Status"])
            compare(choices.map(choice => choice.symbol), ["building.2", "calendar", "flag", "checkmark.circle"])
            compare(choices.map(choice => choice.selectedLabel), ["All workspaces", "Any date", "All", "All statuses"])
            compare(findChild(browser, "browserFooter").text, "3 of 3 tasks")

            const status = findChild(browser, "browserStatus")
            mouseClick(status)
            tryVerify(() => status.isPresented)
            // "All statuses", "In Progress", "Open"
            const tile = findChild(findChild(status, "popoverChoices"), "choiceTile_1")
            verify(tile)
            mouseClick(tile)
            tryVerify(() => !status.isPresented)
            compare(browser.statusFilter, "in progress")
            compare(status.selectedLabel, "In Progress")
            compare(findChild(browser, "browserFooter").text, "1 of 3 tasks")

            // The remaining row shows its priority flag, tags and time against the estimate. The
            // rows filtered out may still be leaving the list.
            tryVerify(() => shown(findAll(browser, "clickUpBrowserRow")).length === 1)
            const row = shown(findAll(browser, "clickUpBrowserRow"))[0]
            verify(findChild(row, "browserTaskPriority").visible)
            compare(findChild(row, "browserTaskTags").text, "release")
            compare(findChild(row, "browserTaskTime").text, "1h 30m tracked / 1h estimated")
            verify(findChild(row, "browserTaskBar").visible)
            compare(findChild(row, "browserTaskBar").tint, Appearance.systemColor("orange", true))
            checkScreenshot(browser, "clickup-browser-status")

            const workspace = findChild(browser, "browserWorkspace")
            mouseClick(workspace)
            tryVerify(() => workspace.isPresented)
            mouseClick(findChild(findChild(workspace, "popoverChoices"), "choiceTile_2"))
            compare(browser.clickUp.clickUpWorkspaceFilter, "Home")
            compare(findChild(browser, "browserFooter").text, "0 of 1 tasks")
        }

        // What the browser lists in place of tasks: the way to connect, the first load, and
        // the earlier tasks under a failed refresh.
        function test_browserStates_data() {
            const failed = loadedFields([{ name: "Kept from before" }])
            failed.clickUpError = "ClickUp unavailable. Check the token, its permissions, and your connection."
            return [
                { tag: "not connected", fields: {}, shows: "browserEmpty", footer: "0 of 0 tasks",
                  error: "", button: "Open Integrations", call: "dashboard Integrations" },
                { tag: "first load", fields: { clickUpTokenSaved: true, clickUpSyncing: true }, shows: "browserLoading",
                  footer: "0 of 0 tasks", error: "", button: "", call: "" },
                { tag: "failed refresh", fields: failed, shows: "browserList", footer: "1 of 1 tasks",
                  error: failed.clickUpError, button: "", call: "" }
            ]
        }
        function test_browserStates(data) {
            const browser = makeBrowser(data.fields)
            root.calls = []
            for (const name of ["browserEmpty", "browserLoading", "browserList"])
                compare(findChild(browser, name).visible, name === data.shows, name)
            compare(findChild(browser, "browserFooter").text, data.footer)
            compare(findChild(browser, "browserError").text, data.error)
            compare(findChild(browser, "browserPrevious").visible, data.tag === "failed refresh")
            const button = findChild(browser, "browserEmptyButton")
            compare(button.visible ? button.text : "", data.button)
            if (data.call !== "") {
                mouseClick(button)
                compare(root.calls, [data.call])
            }
            checkScreenshot(browser, "clickup-browser-" + data.tag.replace(" ", "-"))
        }
    }
}
