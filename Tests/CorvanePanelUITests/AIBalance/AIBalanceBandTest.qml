import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The AI balance band over usage features whose state is set here: the empty state, the three kinds of hero, the
// reset label, the wide grid and the narrow list, the tiles' bars and the refresh, with a
// screenshot of each main state.
Item {
    id: root

    width: 640
    height: 200

    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property AIUsageFeatureFixture fixture
            property alias band: band
            color: "black"
            AIBalanceBand { id: band; anchors.fill: parent; usage: frame.fixture.feature }
        }
    }

    TestCase {
        name: "AIBalanceBand"
        when: windowShown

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
        // The band at `width` on black over a state with `rows` of meters and `history`.
        function makeBand(rows, history, width) {
            const fixture = AIUsageFixtures.make({
                aiUsage: balanceFixtures.usage(rows),
                aiUsageHistory: balanceFixtures.history(history || [])
            })
            fixture.called.connect(name => {
                if (name === "refreshAIUsageNow")
                    root.calls.push("refresh")
            })
            const frame = createTemporaryObject(frameComponent, root, { fixture: fixture, width: width || 620, height: 150 })
            frame.band.now = balanceFixtures.now
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        function checkScreenshot(frame, file) {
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
            verify(lit > 60, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        function test_emptyShowsOnlyTheHeaderAndTheThreeLines() {
            const frame = makeBand([])
            verify(findChild(frame, "aiEmpty").visible)
            verify(!findChild(frame, "aiContent").visible)
            verify(findChild(frame, "aiRefresh").visible)
            verify(!findChild(frame, "aiResetLabel").visible)
            checkScreenshot(frame, "ai-balance-empty")
        }

        function test_balanceHero() {
            const frame = makeBand([
                { provider: "Codex", remaining: 42, weekly: 70, tokens: 12000, resetsInMinutes: 125 },
                { provider: "Claude Code", tokens: 400000, tokens7d: 2300000 },
                { provider: "Gemini", sessions: 3 },
                { provider: "Cursor" }
            ], [["Codex", 60, 60], ["Codex", 30, 50], ["Codex", 0, 42]])
            const hero = findChild(frame, "aiBalanceHero")
            compare(hero.kind, AIBalanceHeroContent.Balance)
            compare(findChild(hero, "heroProvider").text, "Codex")
            compare(findChild(hero, "ringFigure").text, "42")
            compare(findChild(hero, "heroWeek").text, "Week 70% left")
            compare(findChild(hero, "heroTokens").text, "12K tokens · 5h")
            verify(findChild(frame, "aiResetLabel").visible)
            compare(findChild(frame, "aiResetText").text, "2h 5m")
            // Three points in five hours draw a curve.
            compare(hero.sparkline.length, 3)
            verify(!findChild(hero, "sparklineMessage").visible)
            // Two tiles and the installed tile in two rows.
            const tiles = shown(findAll(frame, "aiProviderTile"))
            compare(tiles.length, 2)
            compare(tiles.map(tile => tile.provider), ["Claude Code", "Gemini"])
            compare(tiles[0].metric, "400K · 5h")
            compare(tiles[1].metric, "3 · 7d")
            verify(!findChild(tiles[1], "tileBar").visible)
            compare(shown(findAll(frame, "aiInstalledTile")).length, 1)
            checkScreenshot(frame, "ai-balance-hero")
        }

        function test_heroTint_data() {
            return [
                { tag: "10 red", remaining: 10, tint: "red" },
                { tag: "10.5 orange", remaining: 10.5, tint: "orange" },
                { tag: "25 orange", remaining: 25, tint: "orange" },
                { tag: "25.5 accent", remaining: 25.5, tint: "accent" },
            ]
        }
        function test_heroTint(data) {
            const frame = makeBand([{ provider: "Codex", remaining: data.remaining }])
            const hero = findChild(frame, "aiBalanceHero")
            const expected = data.tint === "accent" ? frame.band.accent : Appearance.systemColor(data.tint, true)
            compare(String(hero.tint), String(expected))
        }

        function test_outUntilReset() {
            const frame = makeBand([{ provider: "Codex", remaining: 0 }])
            const hero = findChild(frame, "aiBalanceHero")
            compare(findChild(hero, "heroForecastText").text, "Out until reset")
            compare(findChild(hero, "ringFigure").text, "0")
        }

        function test_tokenOnlyHero() {
            const frame = makeBand([{ provider: "Claude Code", tokens: 1250000, tokens7d: 5000000 }])
            const hero = findChild(frame, "aiBalanceHero")
            compare(hero.kind, AIBalanceHeroContent.Tokens)
            compare(findChild(hero, "heroTokenFigure").text, "1.3M")
            compare(findChild(hero, "heroWeekTokens").text, "5.0M this week")
            verify(!findChild(frame, "aiResetLabel").visible)
            compare(hero.sparkline.length, 0)
        }

        function test_noHero() {
            const frame = makeBand([{ provider: "Gemini", sessions: 2 }, { provider: "Cursor" }])
            verify(findChild(frame, "heroNone").visible)
            compare(shown(findAll(frame, "aiProviderTile")).length, 1)
            compare(shown(findAll(frame, "aiInstalledTile")).length, 1)
        }

        function test_narrowShowsTwoAndACount() {
            const frame = makeBand([
                { provider: "h", remaining: 5 },
                { provider: "a", sessions: 1 }, { provider: "b", sessions: 2 }, { provider: "c", sessions: 3 },
                { provider: "d", sessions: 4 }, { provider: "i0" }, { provider: "i1" }, { provider: "i2" }
            ], [], 480)
            verify(!frame.band.wide)
            compare(shown(findAll(frame, "aiProviderTile")).length, 2)
            compare(shown(findAll(frame, "aiInstalledTile")).length, 0)
            compare(findChild(frame, "aiMoreText").text, "+5 more. Widen the notch to see all")
            checkScreenshot(frame, "ai-balance-narrow")
        }

        function test_tileBarAndMarker() {
            const frame = makeBand([
                { provider: "h", remaining: 5 },
                { provider: "Codex", remaining: 60, resetsInMinutes: 150 },
                { provider: "Claude Code", tokens: 1000 },
                { provider: "Big", tokens: 400000 }
            ])
            const tiles = shown(findAll(frame, "aiProviderTile"))
            const codex = tiles[0]
            const bar = findChild(codex, "tileBar")
            fuzzyCompare(findChild(codex, "tileBarFill").width, bar.width * 0.6, 0.5)
            const marker = findChild(codex, "tileMarker")
            verify(marker.visible)
            // Halfway through the window: a steady pace leaves 50 %.
            fuzzyCompare(marker.x + 0.5, bar.width * 0.5, 0.5)
            const small = tiles[1]
            compare(findChild(small, "tileBarFill").width, 3)
            verify(!findChild(small, "tileMarker").visible)
            compare(findChild(small, "tileActivity").text, " ")
        }

        function test_ringFollowsANewBalanceThroughTheSpring() {
            const frame = makeBand([{ provider: "Codex", remaining: 80 }])
            const ring = findChild(frame, "aiBalanceRing")
            compare(ring.shownRemaining, 80)
            frame.fixture.assign("aiUsage", balanceFixtures.usage([{ provider: "Codex", remaining: 30 }]))
            compare(findChild(ring, "ringFigure").text, "30")
            // On its way, then at rest on the new value.
            verify(ring.shownRemaining > 30)
            tryVerify(() => Math.abs(ring.shownRemaining - 30) < 0.01)
        }

        function test_refreshSpinsAndIgnoresTapsWhileBusy() {
            const frame = makeBand([{ provider: "Codex", remaining: 40 }])
            const button = findChild(frame, "aiRefresh")
            mouseClick(button)
            compare(root.calls, ["refresh"])
            // The feature marks the refresh it started; its reader never answers.
            verify(frame.fixture.state.aiUsageRefreshing)
            verify(button.spinning)
            mouseClick(button)
            compare(root.calls, ["refresh"])
            frame.fixture.assign("aiUsageRefreshing", false)
            mouseClick(button)
            compare(root.calls, ["refresh", "refresh"])
        }
    }
}
