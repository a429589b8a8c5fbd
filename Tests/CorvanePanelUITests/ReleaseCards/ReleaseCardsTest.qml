import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The release control card over states made here: its content by state, the rows' pills and
// menus, and the confirmation that alone hands a change to the model; with a screenshot of each.
Item {
    id: root

    width: 238
    height: 150

    property var calls: []

    Component {
        id: releaseState
        ReleaseControlCardState {
            onChangeShownReleaseRequested: (shown, change, fraction) => root.calls.push(change + ":" + fraction)
            onRefreshReleaseControlRequested: root.calls.push("refresh")
            onOpenDashboardPageRequested: section => root.calls.push("open:" + section)
        }
    }
    Component { id: releaseCard; ReleaseControlCard { accent: "dodgerblue" } }
    Component { id: frameComponent; Rectangle { color: "black"; width: 238; height: 150 } }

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
            const state = createTemporaryObject(releaseState, root)
            releaseFixtures.release(state, spec)
            const card = releaseCard.createObject(frame, { releaseControlCard: state })
            card.anchors.fill = frame
            return { frame: frame, card: card, state: state }
        }

        function shoot(frame, file) {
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
            compare(root.calls, ["open:Integrations"])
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
                  title: "Increase rollout to 10%?", button: "Increase to 10%", calls: ["raise:0.1"] },
                { tag: "raise cancelled", spec: { play: "inProgress", share: 0.05 }, row: "rolloutRow_play", confirm: false,
                  title: "Increase rollout to 10%?", button: "Increase to 10%", calls: [] },
                { tag: "resume halted", spec: { play: "halted", share: 0.2 }, row: "rolloutRow_play", confirm: true,
                  title: "Resume rollout?", button: "Resume rollout", calls: ["resume:0"] },
                { tag: "pause phased", spec: { phased: "ACTIVE", day: 3 }, row: "rolloutRow_appStore", confirm: true,
                  title: "Pause the phased release?", button: "Pause", calls: ["pause:0"] },
            ]
        }

        function test_confirmation(data) {
            const made = makeCard(data.spec)
            const row = visualChild(made.card, data.row)
            mouseClick(visualChild(row, "rolloutPill"))
            compare(root.calls, [])
            const dialog = made.card.children[made.card.children.length - 1]
            tryCompare(made.card, "pending", made.card.pending)
            verify(made.card.pending !== null)
            compare(made.card.pending.title, data.title)
            compare(made.card.pending.button, data.button)
            const confirmation = findChild(made.card, "releaseConfirmation")
            tryCompare(confirmation, "opened", true)
            const button = visualChild(confirmation.contentItem, data.confirm ? "confirmationButton" : "confirmationCancel")
            shoot(made.frame, "release-question-" + data.tag.replace(/ /g, "-"))
            mouseClick(button)
            tryCompare(made.card, "pending", null)
            compare(root.calls, data.calls)
        }

        // While a change is applied neither row reacts and the footer says so; afterwards the
        // footer shows the model's outcome sentence.
        function test_changeInFlight() {
            const made = makeCard({ play: "inProgress", share: 0.05, mutating: true })
            compare(visualChild(made.card, "releaseFooterText").text, "Applying change…")
            mouseClick(visualChild(visualChild(made.card, "rolloutRow_play"), "rolloutPill"))
            compare(made.card.pending, null)
            compare(root.calls, [])
            releaseFixtures.release(made.state, { play: "inProgress", share: 0.05,
                                                  status: "Google Play rejected the change. Check the service account can manage releases." })
            tryCompare(visualChild(made.card, "releaseFooterText"), "text",
                       "Google Play rejected the change. Check the service account can manage releases.")
        }
    }
}
