import QtQuick
import QtTest
import Corvane.DesktopWidgets

// The widget views offscreen on states made here: their texts with and without data, the
// links each tap asks for, the sizes of each family, and a picture of each main state that is
// neither blank nor black nor of the wrong size.
Item {
    id: root

    width: 800
    height: 800

    Component {
        id: nowPlayingState
        NowPlayingWidgetState { }
    }
    Component {
        id: upNextState
        UpNextWidgetState { }
    }
    Component {
        id: prayerState
        PrayerWidgetState { }
    }
    Component {
        id: remembranceState
        RemembranceWidgetState { }
    }
    Component {
        id: nowPlayingView
        NowPlayingWidget { }
    }
    Component {
        id: upNextView
        UpNextWidget { }
    }
    Component {
        id: prayerView
        PrayerWidget { }
    }
    Component {
        id: remembranceView
        RemembranceWidget { }
    }
    Component {
        id: spyComponent
        SignalSpy { signalName: "openRequested" }
    }

    TestCase {
        id: testCase
        name: "WidgetViews"
        when: windowShown

        function init() {
            // A size worked out from the view's own font would feed back into itself.
            failOnWarning(/Binding loop/)
        }

        function makeView(viewComponent, stateComponent, stateName, values) {
            const state = createTemporaryObject(stateComponent, root, values)
            const properties = {}
            properties[stateName] = state
            const view = createTemporaryObject(viewComponent, root, properties)
            verify(view)
            view.width = state.size.width
            view.height = state.size.height
            const spy = createTemporaryObject(spyComponent, root, { target: state })
            view.Window.window.update()
            waitForRendering(view)
            return { view: view, state: state, spy: spy }
        }

        function visibleText(view, name) {
            const item = findChild(view, name)
            verify(item, name)
            return item.visible ? item.text : null
        }

        function tap(view, name) {
            const item = findChild(view, name)
            verify(item && item.visible, name)
            mouseClick(item)
        }

        function links(spy) {
            const result = []
            for (let i = 0; i < spy.count; ++i)
                result.push(spy.signalArguments[i][0].toString())
            return result
        }

        // The picture has the family's size, is not one flat fill and shows light text.
        function checkPicture(view, name) {
            const image = grabImage(view)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + name + ".png")
            compare(image.width, view.widget.size.width)
            compare(image.height, view.widget.size.height)
            const colours = {}
            let light = 0
            for (let x = 2; x < image.width; x += 3) {
                for (let y = 2; y < image.height; y += 3) {
                    const c = image.pixel(x, y)
                    colours[c] = true
                    if (c.r > 0.7 && c.g > 0.7 && c.b > 0.7)
                        ++light
                }
            }
            verify(Object.keys(colours).length > 8, "more than a flat fill")
            verify(light > 10, "light text on the card")
        }

        function test_nowPlaying_data() {
            return [
                { tag: "playing", playing: true, symbol: "pause.fill" },
                { tag: "paused", playing: false, symbol: "play.fill" },
            ]
        }

        function test_nowPlaying(data) {
            const made = makeView(nowPlayingView, nowPlayingState, "nowPlaying", {
                family: DesktopWidgetState.Medium, hasTrack: true, title: "Says", artist: "Nils Frahm",
                source: "A player with a name far too long to be shown on one line of a widget", isPlaying: data.playing })
            compare(visibleText(made.view, "title"), "Says")
            compare(visibleText(made.view, "artist"), "Nils Frahm")
            compare(findChild(made.view, "source").lineCount, 1)
            compare(findChild(made.view, "toggle").name, data.symbol)
            verify(findChild(made.view, "artworkSymbol").visible)
            verify(!findChild(made.view, "empty").visible)

            tap(made.view, "previous")
            tap(made.view, "toggle")
            tap(made.view, "next")
            tap(made.view, "artworkLink")
            compare(links(made.spy), ["corvane://previous", "corvane://toggle", "corvane://next", "corvane://open"])
            checkPicture(made.view, "now-playing-" + data.tag)
        }

        function test_nowPlayingEmpty() {
            const made = makeView(nowPlayingView, nowPlayingState, "nowPlaying", {})
            compare(made.view.width, 170)
            verify(findChild(made.view, "empty").visible)
            verify(!findChild(made.view, "controls").visible)
            mouseClick(made.view)
            compare(made.spy.count, 0, "no link without a track")
            checkPicture(made.view, "now-playing-empty")
        }

        function test_snapshotWidgets_data() {
            const start = new Date(Date.now() + (2 * 3600 + 14 * 60 + 30) * 1000)
            return [
                { tag: "up-next", view: upNextView, state: upNextState, name: "upNext",
                  values: { hasEvent: true, title: "Design review with the platform team and the whole design group", calendar: "Work", target: start },
                  texts: { heading: "UP NEXT", calendar: "Work", countdown: "in 2 hr, 14 min", empty: null } },
                { tag: "up-next-empty", view: upNextView, state: upNextState, name: "upNext", values: {},
                  texts: { heading: "UP NEXT", title: null, countdown: null, empty: "Nothing scheduled" } },
                { tag: "prayer", view: prayerView, state: prayerState, name: "prayer",
                  values: { hasPrayer: true, name: "Isha", time: "9:10 PM", target: start },
                  texts: { heading: "PRAYER", name: "Isha", time: "9:10 PM", countdown: "in 2 hr, 14 min", empty: null } },
                { tag: "prayer-empty", view: prayerView, state: prayerState, name: "prayer", values: {},
                  texts: { heading: "PRAYER", name: null, time: null, empty: "Set a prayer location" } },
            ]
        }

        function test_snapshotWidgets(data) {
            const made = makeView(data.view, data.state, data.name, data.values)
            for (const name in data.texts)
                compare(visibleText(made.view, name), data.texts[name], name)
            if (data.values.title !== undefined)
                compare(findChild(made.view, "title").lineCount, 2)
            mouseClick(made.view, 10, made.view.height / 2)
            compare(links(made.spy), ["corvane://open"])
            checkPicture(made.view, data.tag)
        }

        function test_refusedSnapshotIsExplained_data() {
            const problem = "Snapshot not read: other users can change it."
            return [
                { tag: "now-playing", view: nowPlayingView, state: nowPlayingState, name: "nowPlaying", problem: problem, empty: "Nothing playing" },
                { tag: "up-next", view: upNextView, state: upNextState, name: "upNext", problem: problem, empty: "Nothing scheduled" },
                { tag: "prayer", view: prayerView, state: prayerState, name: "prayer", problem: problem, empty: "Set a prayer location" },
            ]
        }

        function test_refusedSnapshotIsExplained(data) {
            const made = makeView(data.view, data.state, data.name, { problem: data.problem })
            const problem = findChild(made.view, "problem")
            compare(visibleText(made.view, "problem"), data.problem)
            const empty = findChild(made.view, "empty")
            verify(empty.visible)
            if (empty.text !== undefined)
                compare(empty.text, data.empty)
            // The explanation sits below the empty state, not over it.
            const emptyBottom = empty.mapToItem(made.view, 0, empty.height).y
            verify(emptyBottom <= problem.mapToItem(made.view, 0, 0).y + 0.5, emptyBottom + " over " + problem.y)
            checkPicture(made.view, data.tag + "-refused")
        }

        function test_remembrance_data() {
            return [
                { tag: "bismillah-small", family: DesktopWidgetState.Small, size: 34, meaning: false },
                { tag: "bismillah-medium", family: DesktopWidgetState.Medium, size: 46, meaning: true },
                { tag: "bismillah-large", family: DesktopWidgetState.Large, size: 64, meaning: true },
            ]
        }

        function test_remembrance(data) {
            const made = makeView(remembranceView, remembranceState, "remembrance", {
                family: data.family, arabic: "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ",
                transliteration: "Bismillāh ir-Raḥmān ir-Raḥīm",
                meaning: "In the name of Allah, the Most Gracious, the Most Merciful" })
            const arabic = findChild(made.view, "arabic")
            compare(made.state.arabicSize, data.size)
            verify(arabic.font.pixelSize <= data.size && arabic.font.pixelSize >= 0.4 * data.size, arabic.font.pixelSize)
            verify(arabic.lineCount <= 2)
            verify(!arabic.truncated, "the Bismillah fits")
            compare(visibleText(made.view, "transliteration"), "Bismillāh ir-Raḥmān ir-Raḥīm")
            compare(findChild(made.view, "meaning").visible, data.meaning)
            verify(!findChild(made.view, "source").visible)
            mouseClick(made.view)
            compare(links(made.spy), ["corvane://open"])
            checkPicture(made.view, data.tag)
        }

        function test_longArabicShrinksThenCuts() {
            const longText = "لَا حَوۡلَ وَلَا قُوَّةَ إِلَّا بِٱللَّهِ ".repeat(6)
            const made = makeView(remembranceView, remembranceState, "remembrance", {
                family: DesktopWidgetState.Small, arabic: longText, transliteration: "x", meaning: "y", source: "A source" })
            const arabic = findChild(made.view, "arabic")
            verify(arabic.lineCount <= 2)
            verify(arabic.truncated)
            verify(findChild(made.view, "source").visible)
        }
    }
}
