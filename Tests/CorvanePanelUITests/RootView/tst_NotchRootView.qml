import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.SharedUI
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.RootViewFixtures

// The root view over a panel state made here and features on test parts: which content shows,
// what the chassis draws around it, and where taps go. It runs twice: on its own, and with the
// drawings' test under reduced motion, where hovering adds nothing and the panel is always calm.
Item {
    id: root

    width: 800
    height: 500

    Component {
        id: stateComponent

        // The controller's state, as a panel of 240 by 38 points starts.
        NotchPanelState {
            isExpanded: false
            welcomePresented: false
            agentPresented: false
            searchPresented: false
            lockScreenActive: false
            lockScreenTopInset: 32
            hardwareNotchWidth: 0
            hardwareNotchHeight: 0
            targetWidth: 240
            targetHeight: 38
            animatesGeometry: false
            conservesEnergy: false
        }
    }

    Component {
        id: rootStateComponent
        NotchRootState { }
    }

    Component {
        id: viewComponent
        NotchRootView { }
    }

    Component {
        id: hudComponent
        LevelHUDView { width: 300; height: 52 }
    }

    Component {
        id: noticeComponent
        CompactSystemEventView { width: 400; height: 72 }
    }

    TestCase {
        id: test

        name: "NotchRootView"
        when: windowShown

        property NotchPanelState panelState
        // The features the root shows, and what the root view reads of them.
        property MediaFeatureFixture media
        property SystemBannersFeatureFixture banners
        property PrayerFeatureFixture prayer
        property AgentFeatureFixture agent
        property AIUsageFeatureFixture aiUsage
        property NotchRootState rootState
        // What the features were asked to do, in order.
        property var calls: []
        // The notch's look, rounded and lit as the settings make it.
        property NotchAppearanceFeatureFixture look
        // The compact wave's look and the platform badge.
        property CompactWaveFeatureFixture wave
        readonly property FeatureRegistry features: FeatureRegistry {}
        property NotchRootView view

        function init() {
            panelState = stateComponent.createObject(root)
            media = MediaFixtures.make({})
            banners = SystemBannersFixtures.make({})
            prayer = PrayerFixtures.make({})
            agent = AgentFixtures.make({})
            aiUsage = AIUsageFixtures.make({})
            calls = []
            for (const fixture of [media, banners, prayer, agent, aiUsage])
                fixture.called.connect(text => calls.push(text))
            rootState = rootStateComponent.createObject(root, {
                media: media.feature, systemBanners: banners.feature, prayer: prayer.feature,
                agent: agent.feature, aiUsage: aiUsage.feature
            })
            look = NotchAppearanceFixtures.make({ cornerRadius: 12, expandedBottomLeadingRadius: 24,
                                                  expandedBottomTrailingRadius: 24, hoverBeamWidth: 2,
                                                  hoverBeamSpread: 6 })
            wave = CompactWaveFixtures.make({})
            view = viewComponent.createObject(root, { panelState: panelState, rootState: rootState, features: features,
                                                      look: look.state, wave: wave.state, deckTarget: null,
                                                      width: root.width, height: root.height })
            verify(view)
        }

        // The views go first: they read the states to the end, which stay with the window
        // until the run ends.
        function cleanup() {
            view.destroy()
        }

        function callCount(text) {
            return calls.filter(call => call === text).length
        }

        function playTrack(playing) {
            media.assign("media", RootViewFixtures.track("Night drive", playing))
        }

        function showPills(pills) {
            if (pills.agentHasCompactStatus)
                agent.assign("agentCompactStatus", true)
            if (pills.hookHasCompactStatus)
                aiUsage.assign("agentHookCurrent", RootViewFixtures.hookSession("claude"))
        }

        function playAdhan() {
            prayer.assign("adhanActivePrayer", RootViewFixtures.prayerTime("Dhuhr", "12:30"))
        }

        function contentName() {
            return findChild(view, "contentLoader").item.toString()
        }

        function levelEvent(kind, progress, title, muted) {
            return { levelKind: kind, progress: progress, title: title, symbol: "speaker.wave.2.fill",
                     muted: muted === true }
        }

        function test_contentPerState_data() {
            return [
                { tag: "compact", state: {}, pills: {}, expected: "CompactNotchView" },
                { tag: "expanded", state: { isExpanded: true }, pills: {}, expected: "ExpandedNotchView" },
                { tag: "search over agent", state: { searchPresented: true, agentPresented: true }, pills: {},
                  expected: "SearchPaletteView" },
                { tag: "agent composer", state: { agentPresented: true, isExpanded: true }, pills: {},
                  expected: "AgentComposerView" },
                { tag: "welcome", state: { welcomePresented: true, isExpanded: true }, pills: {},
                  expected: "WelcomeNotchView" },
                { tag: "agent pill first", state: {},
                  pills: { agentHasCompactStatus: true, hookHasCompactStatus: true }, expected: "AgentCompactStatus" },
                { tag: "hook pill", state: {}, pills: { hookHasCompactStatus: true }, expected: "AgentHookCompactStatus" },
                { tag: "no pills expanded", state: { isExpanded: true }, pills: { agentHasCompactStatus: true },
                  expected: "ExpandedNotchView" },
                { tag: "lock screen", state: { isExpanded: true, lockScreenActive: true }, pills: {},
                  expected: "LockScreenNotchView" },
            ]
        }

        function test_contentPerState(data) {
            for (const key in data.state)
                panelState[key] = data.state[key]
            showPills(data.pills)
            verify(contentName().startsWith(data.expected), contentName())
        }

        function test_outlineOpacity() {
            const outline = findChild(view, "outline")
            look.assign("shoulderWidth", 0)
            compare(outline.opacity, 0.16, "drawn when there are no shoulders")
            look.assign("shoulderWidth", 12)
            compare(outline.opacity, 0, "invisible beside the shoulders")
            view.isHovering = true
            const hoverBoost = Motion.reduce ? 0 : 0.08
            fuzzyCompare(outline.opacity, hoverBoost, 1e-6)
            panelState.isExpanded = true
            fuzzyCompare(outline.opacity, 0.12 + hoverBoost, 1e-6)
        }

        function test_calmDrawsNoBeamNorWelcomeGlow_data() {
            return [
                { tag: "normal", adhan: false, energy: false, decorated: true },
                { tag: "adhan", adhan: true, energy: false, decorated: false },
                { tag: "energy saving", adhan: false, energy: true, decorated: false },
            ]
        }

        function test_calmDrawsNoBeamNorWelcomeGlow(data) {
            if (data.adhan)
                playAdhan()
            verify(rootState.adhanPlaying === data.adhan)
            panelState.conservesEnergy = data.energy
            view.isHovering = true
            const decorated = data.decorated && !Motion.reduce
            compare(findChild(view, "hoverBeam").active, decorated)
            panelState.isExpanded = true
            panelState.welcomePresented = true
            compare(findChild(view, "welcomeGlow").active, decorated)
        }

        function test_middleTapExpandsWaveTapToggles() {
            const expands = signalSpy.createObject(test, { target: view, signalName: "expandRequested" })
            playTrack(true)
            verify(rootState.mediaAvailable && rootState.mediaPlaying)
            const compact = findChild(view, "contentLoader").item
            const middle = findChild(compact, "middle")
            const wave = findChild(compact, "waveWing")
            mouseClick(middle)
            compare(expands.count, 1)
            mouseClick(wave)
            compare(callCount("send"), 1)
            verify(!rootState.mediaPlaying, "the track is paused")
            tryVerify(() => callCount("player toggle") === 1, 2000, "the player was told")
            compare(expands.count, 1, "the wave does not expand")

            media.assign("media", RootViewFixtures.track("", false))
            verify(!rootState.mediaAvailable)
            mouseClick(wave)
            compare(callCount("send"), 1, "disabled with nothing playing")
        }

        // A horizontal drag from `x`, `y` of the view; the largest swipe offset it made.
        function swipeFrom(x, y) {
            const gestures = view.gestures
            let largest = 0
            const track = () => { largest = Math.max(largest, Math.abs(gestures.swipeOffset)) }
            gestures.swipeOffsetChanged.connect(track)
            mousePress(view, x, y)
            for (let step = 1; step <= 8; ++step)
                mouseMove(view, x - step * 15, y, 16, Qt.LeftButton)
            mouseRelease(view, x - 120, y, Qt.LeftButton)
            gestures.swipeOffsetChanged.disconnect(track)
            return largest
        }

        // The deck publishes where it takes horizontal drags for itself in screen coordinates;
        // a drag that starts there does not swipe the panel, one that starts elsewhere does.
        function test_noSwipeInsideTheDecksOwnRectangles() {
            const x = view.width / 2
            const y = 19
            const onScreen = view.mapToGlobal(x, y)
            view.gestures.setNoSwipeFrames([Qt.rect(onScreen.x - 30, onScreen.y - 15, 60, 30)])
            compare(swipeFrom(x, y), 0, "a drag from inside the rectangle")
            view.gestures.setNoSwipeFrames([Qt.rect(onScreen.x + 200, onScreen.y - 15, 60, 30)])
            verify(swipeFrom(x, y) > 0, "a drag from outside it")
            view.gestures.setNoSwipeFrames([])
        }

        function test_eventStrip_data() {
            return [
                { tag: "level HUD", event: levelEvent("volume", 0.5, "Volume"), height: 52, view: "LevelHUDView" },
                { tag: "notice", event: { title: "AirPods", detail: "Connected", symbol: "airpods" }, height: 52,
                  view: "CompactSystemEventView" },
            ]
        }

        function test_eventStrip(data) {
            panelState.targetHeight = 38 + data.height
            banners.show(data.event)
            compare(rootState.systemEventHeight, data.height)
            const strip = findChild(view, "eventStrip")
            verify(strip.item)
            verify(strip.item.toString().startsWith(data.view), strip.item.toString())
            panelState.searchPresented = true
            verify(!strip.item, "not under the search palette")
        }

        function test_hudFigures() {
            banners.show(levelEvent("brightness", 0.004, "Brightness"))
            const hud = createTemporaryObject(hudComponent, root, { event: Qt.binding(() => rootState.systemEvent) })
            compare(findChild(hud, "hudValue").text, "0%")
            compare(findChild(hud, "hudFill").width, 6)
            banners.show(levelEvent("volume", 0, "Muted", true))
            compare(findChild(hud, "hudValue").text, "Muted")
            // Muted is the event's mark, not its title, which a translation changes.
            banners.show(levelEvent("volume", 0, "Stumm", true))
            compare(findChild(hud, "hudValue").text, "Muted")
            banners.show(levelEvent("volume", 0.4, "Muted", false))
            compare(findChild(hud, "hudValue").text, "40%")
            banners.show(levelEvent("keyboard", 0.4, "Muted", true))
            compare(findChild(hud, "hudValue").text, "40%")
        }

        function test_stopAdhanBeforeJoin() {
            playAdhan()
            banners.show({ title: "Stand-up", detail: "In 5 minutes", symbol: "calendar", eyebrow: "MEETING",
                           action: "joinMeeting" })
            const notice = createTemporaryObject(noticeComponent, root, { rootState: rootState })
            const stop = findChild(notice, "stopAdhanButton")
            const join = findChild(notice, "joinButton")
            verify(stop.visible && join.visible)
            verify(stop.mapToItem(notice, 0, 0).x < join.mapToItem(notice, 0, 0).x)
            // Quiet while the adhan plays: the icon does not breathe.
            verify(!findChild(notice, "iconBreath").running)
            const joins = signalSpy.createObject(test, { target: rootState, signalName: "systemEventActionRequested" })
            mouseClick(join)
            compare(joins.count, 1)
            mouseClick(stop)
            compare(callCount("stopAdhan"), 1)
            // The adhan is over: its button goes and the icon breathes again.
            verify(!rootState.adhanPlaying)
            verify(!stop.visible)
            verify(findChild(notice, "iconBreath").running)
        }

        function isBlack(image, x, y) {
            const c = image.pixel(x, y)
            return c.r < 0.05 && c.g < 0.05 && c.b < 0.05 && c.a > 0.95
        }

        // The chassis hangs from the top centre at the size the controller asked for, black,
        // with something drawn in it; around it the window shows through.
        function test_screenshot_data() {
            return [
                { tag: "compact playing", expanded: false, width: 240, height: 38 },
                { tag: "compact with a volume change", expanded: false, width: 240, height: 90,
                  event: levelEvent("volume", 0.62, "Volume") },
                { tag: "expanded", expanded: true, width: 680, height: 420 },
            ]
        }

        function test_screenshot(data) {
            playTrack(true)
            if (data.event)
                banners.show(data.event)
            panelState.isExpanded = data.expanded
            panelState.targetWidth = data.width
            panelState.targetHeight = data.height
            // Once the contents have faded in.
            tryCompare(findChild(view, "contentLoader").item, "opacity", 1)
            const strip = findChild(view, "eventStrip")
            if (data.event)
                tryCompare(strip.item, "opacity", 1)
            view.Window.window.update()
            waitForRendering(view)
            const image = grabImage(view)
            compare(image.width, view.width)
            compare(image.height, view.height)
            const left = (view.width - data.width) / 2
            verify(isBlack(image, left + data.width / 2, data.height / 2 - 1), "black inside")
            verify(!isBlack(image, left - 3, data.height / 2), "nothing left of the chassis")
            verify(!isBlack(image, left + data.width + 3, data.height / 2), "nothing right of it")
            verify(!isBlack(image, view.width / 2, data.height + 3), "nothing below it")
            let lit = 0
            for (let x = left; x < left + data.width; x += 2) {
                for (let y = 0; y < data.height; y += 2) {
                    const c = image.pixel(x, y)
                    if (c.r + c.g + c.b > 0.9)
                        ++lit
                }
            }
            verify(lit > 6, "content drawn: " + lit)
            // Kept for a look.
            image.save("/tmp/corvane-root-view-" + data.tag.replace(/ /g, "-") + (Motion.reduce ? "-calm" : "") + ".png")
        }

        // The welcome glow keeps to the chassis's rounded outline: outside a rounded corner the
        // window shows through as it does beside the chassis, not a square of coloured light.
        function test_welcomeGlowKeepsToTheRoundedCorners() {
            if (Motion.reduce)
                skip("the welcome glow is not drawn in calm mode")
            look.assign("expandedTopLeadingRadius", 0)
            look.assign("expandedTopTrailingRadius", 0)
            look.assign("expandedBottomLeadingRadius", 40)
            look.assign("expandedBottomTrailingRadius", 40)
            panelState.isExpanded = true
            panelState.welcomePresented = true
            panelState.targetWidth = 680
            panelState.targetHeight = 300
            const glow = findChild(view, "welcomeGlow")
            tryVerify(() => glow.item !== null, 5000, "the glow is made")
            view.Window.window.update()
            waitForRendering(view)
            const image = grabImage(view)
            const left = (view.width - 680) / 2
            const right = left + 680
            const bottom = 300
            const background = image.pixel(left - 4, bottom - 3)
            for (const point of [[left + 2, bottom - 3], [left + 4, bottom - 2], [right - 3, bottom - 3],
                                 [right - 5, bottom - 2]]) {
                const c = image.pixel(point[0], point[1])
                verify(Math.abs(c.r - background.r) + Math.abs(c.g - background.g) + Math.abs(c.b - background.b) < 0.06,
                       "no glow outside the corner at " + point + ": " + c)
            }
            // Inside the outline along its bottom edge the glow shows.
            let lit = 0
            for (let x = left + 60; x < right - 60; x += 4) {
                const c = image.pixel(x, bottom - 4)
                if (Math.max(c.r, c.g, c.b) - Math.min(c.r, c.g, c.b) > 0.1)
                    ++lit
            }
            verify(lit > 10, "glow inside the outline: " + lit)
            image.save("/tmp/corvane-root-view-welcome-glow.png")
        }

        function test_focusDialReplacesTheStrip() {
            const fixture = FocusFixtures.make({ focusDuration: 1500 })
            view.focusTimer = fixture.feature
            const compact = findChild(view, "contentLoader").item
            const focus = findChild(compact, "focusContent")
            verify(!focus.active)
            fixture.assign("focusEnd", new Date(Date.now() + 4200))
            verify(focus.active)
            verify(!findChild(compact, "nowPlayingStrip").visible)
            // 4.2 s left by the dial's own clock, read before that clock ticks again: a slow
            // first frame must not have used up the seconds the text is checked against.
            fixture.assign("focusEnd", new Date(focus.item.now.getTime() + 4200))
            compare(findChild(focus.item, "dialText").text, "0:05")
            mouseClick(findChild(focus.item, "stopFocus"))
            compare(fixture.state.hasFocusEnd, false)
            // The period is over: the strip is back.
            tryVerify(() => !focus.active)
            verify(findChild(compact, "nowPlayingStrip").visible)
        }
    }

    Component {
        id: signalSpy
        SignalSpy { }
    }
}
