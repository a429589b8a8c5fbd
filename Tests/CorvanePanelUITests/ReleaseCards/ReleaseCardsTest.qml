import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The release control card over stores features made here: its content by state, the rows'
// pills and menus, and the confirmation that alone hands a change to the feature; with a
// screenshot of each.
Item {
    id: root

    // Room for the largest cell the tests make.
    width: 360
    height: 240

    property var calls: []

    Component { id: releaseCard; ReleaseControlCard { accent: "dodgerblue" } }
    Component { id: frameComponent; Rectangle { color: "black"; width: 238; height: 150 } }
    Component { id: vitalsCard; StoreVitalsCard { accent: "mediumpurple" } }
    Component { id: sizedFrame; Rectangle { color: "black" } }

    TestCase {
        name: "ReleaseControlCard"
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

        function makeCard(spec) {
            const frame = createTemporaryObject(frameComponent, root)
            const stores = StoresFixtures.make({})
            stores.called.connect(text => root.calls.push(text))
            releaseFixtures.release(stores.state, spec)
            const card = releaseCard.createObject(frame, { stores: stores.feature })
            card.anchors.fill = frame
            return { frame: frame, card: card, state: stores.state }
        }

        function shoot(frame, file) {
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, 238)
            compare(image.height, 150)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 40, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        function test_content_data() {
            return [
                { tag: "setup", spec: { connected: false, play: "inProgress", share: 0.05 }, shown: "releaseSetup",
                  refresh: false },
                { tag: "loading", spec: { busy: true, updated: false }, shown: "releaseLoading", refresh: true },
                { tag: "empty", spec: { status: "No staged rollout right now." }, shown: "releaseEmpty", refresh: true },
                { tag: "rows", spec: { play: "inProgress", share: 0.05, phased: "ACTIVE", day: 3 }, shown: "releaseRows",
                  refresh: true },
                { tag: "halted-paused", spec: { play: "halted", share: 0.2, phased: "PAUSED", day: 5, stale: true },
                  shown: "releaseRows", refresh: true },
            ]
        }

        function test_content(data) {
            const made = makeCard(data.spec)
            verify(visualChild(made.card, data.shown) !== null, data.shown + " is shown")
            compare(visualChild(made.card, "releaseRefresh") !== null, data.refresh)
            shoot(made.frame, "release-" + data.tag)
        }

        function test_setUpOpensIntegrations() {
            const made = makeCard({ connected: false })
            mouseClick(visualChild(made.card, "promptButton"))
            compare(root.calls, ["dashboard Integrations"])
        }

        function test_rowsShowTheRollouts() {
            const made = makeCard({ play: "inProgress", share: 0.05, phased: "ACTIVE", day: 3 })
            const play = visualChild(made.card, "rolloutRow_play")
            const store = visualChild(made.card, "rolloutRow_appStore")
            compare(visualChild(play, "rolloutTitle").text, "Play 5%")
            compare(visualChild(play, "pillTitle").text, "To 10%")
            compare(visualChild(store, "rolloutTitle").text, "v2.4 5%")
            compare(visualChild(store, "rolloutDetail").text, "Day 3 of 7 · Rolling out")
            compare(visualChild(store, "pillTitle").text, "Pause")
            tryVerify(() => play.y < store.y, 1000, "Play above App Store")
            const bar = visualChild(play, "rolloutBar")
            fuzzyCompare(visualChild(bar, "rolloutFill").width, bar.width * 0.05, 0.5)
            verify(visualChild(made.card, "releaseFooterText").text.startsWith("Updated"))
        }

        // Asking puts the question; only the confirming button sends it, once; Cancel sends nothing.
        function test_confirmation_data() {
            return [
                { tag: "raise confirmed", spec: { play: "inProgress", share: 0.05 }, row: "rolloutRow_play", confirm: true,
                  title: "Increase rollout to 10%?", button: "Increase to 10%", calls: "changePlayRollout" },
                { tag: "raise cancelled", spec: { play: "inProgress", share: 0.05 }, row: "rolloutRow_play", confirm: false,
                  title: "Increase rollout to 10%?", button: "Increase to 10%", calls: "" },
                { tag: "resume halted", spec: { play: "halted", share: 0.2 }, row: "rolloutRow_play", confirm: true,
                  title: "Resume rollout?", button: "Resume rollout", calls: "changePlayRollout" },
                { tag: "pause phased", spec: { phased: "ACTIVE", day: 3 }, row: "rolloutRow_appStore", confirm: true,
                  title: "Pause the phased release?", button: "Pause", calls: "setPhasedRelease" },
            ]
        }

        function test_confirmation(data) {
            const made = makeCard(data.spec)
            const row = visualChild(made.card, data.row)
            mouseClick(visualChild(row, "rolloutPill"))
            compare(root.calls, [])
            const dialog = made.card.children[made.card.children.length - 1]
            tryCompare(made.card, "asking", true)
            compare(made.card.pending.title, data.title)
            compare(made.card.pending.button, data.button)
            const confirmation = findChild(made.card, "releaseConfirmation")
            tryCompare(confirmation, "opened", true)
            const button = visualChild(confirmation.contentItem, data.confirm ? "confirmationButton" : "confirmationCancel")
            shoot(made.frame, "release-question-" + data.tag.replace(/ /g, "-"))
            mouseClick(button)
            tryCompare(made.card, "asking", false)
            // A confirmed change reaches the feature, which applies it to the release shown.
            if (data.calls === "")
                compare(root.calls, [])
            else
                tryVerify(() => root.calls.indexOf(data.calls) >= 0, 5000, root.calls.join(", "))
            compare(root.calls.indexOf("changeShownRelease") >= 0, data.calls !== "")
        }

        // The actions menu lists the row's entries in order, dividers included, and an entry
        // puts its own question.
        function test_menuAsksForItsChange_data() {
            return [
                { tag: "rolling out", spec: { play: "inProgress", share: 0.05 }, row: "rolloutRow_play",
                  entries: ["Increase to 10%", "Increase to 20%", "Increase to 50%", "Release to everyone", "", "Halt rollout"],
                  pick: 5, title: "Halt this rollout?", destructive: true },
                { tag: "paused phased", spec: { phased: "PAUSED", day: 5 }, row: "rolloutRow_appStore",
                  entries: ["Resume phased release", "Release to everyone"],
                  pick: 1, title: "Release v2.4 to everyone?", destructive: false },
            ]
        }

        function test_menuAsksForItsChange(data) {
            const made = makeCard(data.spec)
            const row = visualChild(made.card, data.row)
            const menu = findChild(row, "rolloutMenu")
            compare(menu.count, data.entries.length)
            for (let i = 0; i < data.entries.length; ++i)
                compare(menu.itemAt(i).text ?? "", data.entries[i], "entry " + i)
            mouseClick(visualChild(row, "rolloutMenuButton"))
            tryCompare(menu, "opened", true)
            menu.itemAt(data.pick).triggered()
            verify(made.card.asking)
            compare(made.card.pending.title, data.title)
            compare(made.card.pending.destructive, data.destructive)
            menu.close()
            findChild(made.card, "releaseConfirmation").close()
            tryCompare(made.card, "asking", false)
            compare(root.calls, [])
        }

        // A second question replaces the first, which never runs.
        function test_newQuestionReplacesTheOld() {
            const made = makeCard({ play: "inProgress", share: 0.05 })
            made.card.ask("raise", 0.1)
            made.card.ask("halt", 0)
            compare(made.card.pending.title, "Halt this rollout?")
            verify(made.card.pending.destructive)
            made.card.confirm()
            compare(root.calls[0], "changeShownRelease")
            tryVerify(() => root.calls.indexOf("changePlayRollout") >= 0)
        }

        // While a change is applied neither row reacts and the footer says so; afterwards the
        // footer shows the model's outcome sentence.
        function test_changeInFlight() {
            const made = makeCard({ play: "inProgress", share: 0.05, mutating: true })
            compare(visualChild(made.card, "releaseFooterText").text, "Applying change…")
            mouseClick(visualChild(visualChild(made.card, "rolloutRow_play"), "rolloutPill"))
            verify(!made.card.asking)
            compare(root.calls, [])
            releaseFixtures.release(made.state, { play: "inProgress", share: 0.05,
                                                  status: "Google Play rejected the change. Check the service account can manage releases." })
            tryCompare(visualChild(made.card, "releaseFooterText"), "text",
                       "Google Play rejected the change. Check the service account can manage releases.")
        }
    }

    // The vitals card in the four layouts the deck's cells give, with its rows, gauges and links.
    TestCase {
        name: "StoreVitalsCard"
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
            return null
        }

        function makeCard(spec, width, height) {
            const frame = createTemporaryObject(sizedFrame, root, { width: width, height: height })
            const stores = StoresFixtures.make({})
            stores.called.connect(text => root.calls.push(text))
            releaseFixtures.vitals(stores.state, spec)
            const card = vitalsCard.createObject(frame, { stores: stores.feature })
            card.anchors.fill = frame
            return { frame: frame, card: card, state: stores.state }
        }

        function shoot(frame, file) {
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, frame.width)
            compare(image.height, frame.height)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 40, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        readonly property var full: ({ crash: 0.0109, anr: 0.002, testFlight: [2, 5, "Crashes on launch"], firebase: [0, 3] })

        function test_layouts_data() {
            return [
                { tag: "small", width: 180, height: 113, shown: "vitalsSmall", layout: StoreVitalsCardModel.Small },
                { tag: "wide", width: 238, height: 113, shown: "vitalsWide", layout: StoreVitalsCardModel.Wide },
                { tag: "roomy", width: 360, height: 113, shown: "vitalsWide", layout: StoreVitalsCardModel.Roomy },
                { tag: "tall", width: 180, height: 236, shown: "vitalsTall", layout: StoreVitalsCardModel.Tall },
                { tag: "large", width: 360, height: 236, shown: "vitalsLarge", layout: StoreVitalsCardModel.Large },
            ]
        }

        function test_layouts(data) {
            const made = makeCard(full, data.width, data.height)
            tryCompare(made.card, "layout", data.layout)
            verify(visualChild(made.card, data.shown) !== null, data.shown + " is shown")
            shoot(made.frame, "vitals-" + data.tag)
        }

        function test_content_data() {
            return [
                { tag: "setup", spec: { connected: false, crash: 0.01 }, shown: "vitalsSetup", refresh: false },
                { tag: "loading", spec: { busy: true }, shown: "vitalsLoading", refresh: true },
                { tag: "empty", spec: {}, shown: "vitalsEmpty", refresh: true },
            ]
        }

        function test_content(data) {
            const made = makeCard(data.spec, 238, 113)
            verify(visualChild(made.card, data.shown) !== null, data.shown + " is shown")
            compare(visualChild(made.card, "vitalsRefresh") !== null, data.refresh)
            shoot(made.frame, "vitals-" + data.tag)
        }

        function test_settingsWhenNothingYet() {
            const made = makeCard({}, 238, 113)
            mouseClick(visualChild(visualChild(made.card, "vitalsEmpty"), "promptButton"))
            compare(root.calls, ["settings storeVitals"])
        }

        // The tall layout's tiles: rates, status, gauge fill against the mark, and the rows' counts.
        function test_tilesAndRows() {
            const made = makeCard(full, 180, 236)
            const tall = visualChild(made.card, "vitalsTall")
            tryVerify(() => tall !== null && visualChild(tall, "metricGauge") !== null)
            made.frame.Window.window.update()
            waitForRendering(made.frame)
            const gauge = visualChild(tall, "metricGauge")
            fuzzyCompare(visualChild(gauge, "gaugeFill").width, gauge.width / 2, 0.5)
            fuzzyCompare(visualChild(gauge, "gaugeMark").x, gauge.width / 2, 0.5)
            compare(visualChild(tall, "metricRate").text, "1.09%")
            compare(visualChild(tall, "metricStatus").text, "Over limit")
            compare(visualChild(visualChild(tall, "testFlightRow"), "feedbackCounts").text, "2 crashes · 5 notes")
            compare(visualChild(visualChild(tall, "firebaseRow"), "feedbackCounts").text, "3 notes")
            compare(visualChild(visualChild(tall, "testFlightRow"), "feedbackComment").text, "\u201CCrashes on launch\u201D")
            made.frame.Window.window.update()
            waitForRendering(made.frame)
            mouseClick(visualChild(tall, "playButton"))
            mouseClick(visualChild(tall, "firebaseRow"))
            compare(root.calls, ["web https://play.google.com/console",
                                 "web https://console.firebase.google.com/project/proj-1/appdistribution"])
        }

        // Each feedback row stays on its line inside the card: where the row is narrow the
        // source and the counts end in an ellipsis, the symbol and "7 days" stay whole; where the
        // rows have the card's width nothing is cut. Beside the tiles they share the width.
        function test_feedbackRowsFit_data() {
            return [
                { tag: "wide at 200", width: 200, height: 113, shown: "vitalsWide", whole: false },
                { tag: "wide at 238", width: 238, height: 113, shown: "vitalsWide", whole: false },
                { tag: "roomy at 360", width: 360, height: 113, shown: "vitalsWide", whole: false },
                { tag: "tall at 180", width: 180, height: 236, shown: "vitalsTall", whole: true },
                { tag: "large at 360", width: 360, height: 236, shown: "vitalsLarge", whole: true },
            ]
        }
        function test_feedbackRowsFit(data) {
            const made = makeCard(full, data.width, data.height)
            const layout = visualChild(made.card, data.shown)
            verify(layout !== null)
            made.frame.Window.window.update()
            waitForRendering(made.frame)
            for (const rowName of ["testFlightRow", "firebaseRow"]) {
                const row = visualChild(layout, rowName)
                verify(row !== null, rowName)
                const rowBox = row.mapToItem(made.card, 0, 0, row.width, row.height)
                verify(rowBox.x + rowBox.width <= made.card.width + 0.5, rowName + " inside the card")
                let cut = false
                for (const name of ["feedbackSource", "feedbackCounts", "feedbackDays"]) {
                    const text = visualChild(row, name)
                    verify(text !== null, name)
                    const box = text.mapToItem(row, 0, 0, text.width, text.height)
                    verify(box.x >= -0.5, rowName + "/" + name + " starts inside")
                    verify(box.x + box.width <= row.width + 0.5,
                           rowName + "/" + name + " ends at " + (box.x + box.width) + " of " + row.width)
                    verify(text.width <= text.implicitWidth + 1, name + " is not stretched: " + text.width + " for " + text.implicitWidth)
                    cut = cut || text.truncated
                }
                verify(!visualChild(row, "feedbackDays").truncated, "\"7 days\" is whole")
                if (data.whole)
                    verify(!cut, rowName + " is whole")
                // The texts keep their order on the line without overlapping.
                const source = visualChild(row, "feedbackSource")
                const counts = visualChild(row, "feedbackCounts")
                const days = visualChild(row, "feedbackDays")
                verify(source.x + source.width <= counts.x + 0.5)
                verify(counts.x + counts.width <= days.x + 0.5)
            }
            // Beside the rows, the tiles' texts end before the divider.
            const divider = visualChild(layout, "wideDivider")
            if (divider !== null) {
                const edge = divider.mapToItem(made.card, 0, 0).x
                const check = item => {
                    if (!item.visible)
                        return
                    if (item.truncated !== undefined && item.text !== "" && item.width > 0) {
                        const box = item.mapToItem(made.card, 0, 0, item.width, item.height)
                        if (box.x < edge)
                            verify(box.x + Math.min(item.width, item.contentWidth) <= edge + 0.5,
                                   "\"" + item.text + "\" ends at " + (box.x + item.contentWidth) + " past the divider at " + edge)
                    }
                    for (let i = 0; i < item.children.length; ++i)
                        check(item.children[i])
                }
                check(layout)
            }
            shoot(made.frame, "vitals-rows-" + data.tag.replace(/ /g, "-"))
        }

        // Only feedback: no rates and no Play button; the wide layout keeps divider and rows.
        function test_feedbackOnly() {
            const made = makeCard({ testFlight: [0, 0] }, 238, 113)
            const wide = visualChild(made.card, "vitalsWide")
            verify(wide !== null)
            compare(visualChild(wide, "playButton"), null)
            verify(visualChild(wide, "wideDivider") !== null)
            compare(visualChild(visualChild(wide, "testFlightRow"), "feedbackCounts").text, "No feedback")
        }
    }
}
