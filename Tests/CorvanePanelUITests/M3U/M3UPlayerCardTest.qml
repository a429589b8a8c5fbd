import QtQuick
import QtQuick.Window
import QtTest
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The M3U card and its channel list over M3U features whose loads never answer and whose player
// plays nothing aloud, their state set here: the card's states, the spinner, the transport
// operations, the rows' marks, Return in the search field, and the badge's letter.
Item {
    id: root
    width: 480
    height: 640

    // The deck's dark ground, so white texts show and the black screen stands apart.
    Rectangle {
        anchors.fill: parent
        color: "#1c1c1e"
    }

    // The feature the last card or list was handed, and the operations it ran, by name.
    property M3UFeatureFixture fixture: null
    property var calls: []
    function makeFixture(fields) {
        fixture = M3UFixtures.make({ m3u: m3uFixtures.state(fields) })
        calls = []
        fixture.called.connect(name => calls = calls.concat([name]))
        return fixture
    }
    // The name of the channel the feature has as current.
    function currentName() {
        return fixture.state.m3u.currentChannel.name
    }
    function plays() {
        return calls.filter(name => name === "playM3U").length
    }

    Component {
        id: cardComponent
        M3UPlayerCard {
            width: 300
            height: 190
            accent: "#ff9f0a"
        }
    }
    Component {
        id: listComponent
        M3UChannelList {}
    }
    Component {
        id: badgeComponent
        ChannelBadge {}
    }

    function channel(name, url, group) {
        return m3uFixtures.channel(name, url, undefined, group)
    }
    // Three channels: a playable one with a group, a plain-http one, a playable one without.
    function threeChannels() {
        return [channel("News One", "https://s.example/news.m3u8", "News"),
                channel("Old Radio", "http://s.example/old.mp3", "Radio"),
                channel("Film", "https://s.example/film.m3u8")]
    }

    TestCase {
        name: "M3UPlayerCard"
        when: windowShown

        function makeCard(fields) {
            const card = createTemporaryObject(cardComponent, root, { m3u: root.makeFixture(fields).feature })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }
        function shown(card, name) {
            const item = findChild(card, name)
            verify(item, name)
            let node = item
            while (node && node !== card) {
                if (!node.visible)
                    return false
                node = node.parent
            }
            return true
        }

        function test_freshModuleInvitesToAddAPlaylist() {
            const card = makeCard({})
            verify(shown(card, "m3uPrompt"))
            compare(findChild(card, "promptMessage").text, "Add an M3U playlist to start watching.")
            compare(findChild(card, "pillTitle").text, "Add playlist")
            verify(!shown(card, "channelsButton"))
            verify(!shown(card, "m3uControls"))
            mouseClick(findChild(card, "promptButton"))
            compare(root.calls, ["loadSavedM3UIfNeeded", "settings m3uPlayer"])
        }

        function test_failedLoadShowsTheErrorAndSettings() {
            const failed = { source: "https://s.example/list.m3u",
                             error: "Couldn't read this playlist. Check the address or file and try again." }
            const card = makeCard(failed)
            // Shown, the card loads the saved playlist again; this time it fails as before.
            compare(root.calls, ["loadSavedM3UIfNeeded", "loadM3U", "load https://s.example/list.m3u"])
            root.fixture.assign("m3u", m3uFixtures.state(failed))
            verify(shown(card, "m3uPrompt"))
            compare(findChild(card, "promptMessage").text,
                    "Couldn't read this playlist. Check the address or file and try again.")
            compare(findChild(card, "promptMessage").textFormat, Text.PlainText)
            compare(findChild(card, "pillTitle").text, "Settings")
        }

        function test_loadingShowsRowsWithoutChannelsButton() {
            const card = makeCard({ source: "https://s.example/list.m3u", loading: true })
            verify(shown(card, "m3uLoading"))
            verify(!shown(card, "m3uPrompt"))
            verify(!shown(card, "channelsButton"))
            compare(findChild(card, "loadingLabel").text, "Loading playlist…")
            const loading = findChild(card, "m3uLoading")
            compare(loading.rows, 2)
            compare(loading.Accessible.name, "Loading playlist…")
        }

        function test_reloadWithChannelsKeepsThePlayer() {
            const card = makeCard({ source: "https://s.example/list.m3u", loading: true, channels: threeChannels() })
            verify(shown(card, "m3uScreen"))
            verify(shown(card, "m3uControls"))
            verify(!shown(card, "m3uLoading"))
        }

        function test_channelsWithNothingCurrent() {
            const card = makeCard({ channels: threeChannels() })
            verify(shown(card, "channelsButton"))
            verify(!shown(card, "popOutButton"))
            compare(findChild(findChild(card, "m3uBadge"), "badgeInitial").text, "\u25B6")
            const button = findChild(card, "channelButton")
            compare(findChild(button, "channelName").text, "Choose a channel")
            compare(button.help, "")
            compare(button.Accessible.description, "Opens the channel list")
            const play = findChild(card, "playPauseButton")
            compare(play.symbol, "play.fill")
            compare(play.label, "Play")
        }

        function test_currentChannelAndTransport() {
            const channels = threeChannels()
            const card = makeCard({ channels: channels, currentID: "https://s.example/news.m3u8", playing: true })
            const button = findChild(card, "channelButton")
            compare(findChild(button, "channelName").text, "News One")
            compare(findChild(button, "channelGroup").text, "News")
            verify(findChild(button, "channelGroup").visible)
            compare(button.help, "News One")
            compare(findChild(findChild(card, "m3uBadge"), "badgeInitial").text, "N")
            const play = findChild(card, "playPauseButton")
            compare(play.symbol, "pause.fill")
            compare(play.label, "Pause")
            compare(play.width, 24)
            compare(findChild(card, "previousButton").width, 20)

            mouseClick(play)
            compare(play.symbol, "play.fill", "paused")
            mouseClick(findChild(card, "previousButton"))
            compare(root.currentName(), "Film", "the previous playable channel, wrapping around")
            mouseClick(findChild(card, "nextButton"))
            compare(root.currentName(), "News One")
            compare(root.calls, ["loadSavedM3UIfNeeded", "toggleM3U", "stopM3U", "stepM3U", "playM3U", "stepM3U",
                                 "playM3U"])
        }

        function test_spinner_data() {
            return [
                { tag: "buffering while playing", buffering: true, playing: true, spinner: true },
                { tag: "buffering while paused", buffering: true, playing: false, spinner: false },
                { tag: "playing, not buffering", buffering: false, playing: true, spinner: false },
            ]
        }
        function test_spinner(data) {
            const card = makeCard({ channels: threeChannels(), currentID: "https://s.example/film.m3u8",
                                    buffering: data.buffering, playing: data.playing })
            compare(shown(card, "m3uSpinner"), data.spinner)
        }

        function test_errorOverChannelsDimsThePicture() {
            const card = makeCard({ channels: threeChannels(), currentID: "https://s.example/film.m3u8",
                                    error: "This stream couldn't play. It may be offline or need a different player." })
            verify(shown(card, "m3uErrorOverlay"))
            const text = findChild(card, "m3uErrorText")
            compare(text.text, "This stream couldn't play. It may be offline or need a different player.")
            compare(text.textFormat, Text.PlainText)
            compare(findChild(card, "m3uErrorOverlay").color.a.toFixed(2), "0.55")
        }

        function test_channelButtonOpensTheList() {
            const card = makeCard({ channels: threeChannels() })
            verify(!card.showsChannels)
            mouseClick(findChild(card, "channelButton"))
            verify(card.showsChannels)
            const popup = findChild(card, "channelsPopup")
            tryVerify(() => popup.opened)
            compare(popup.width, 340)
            compare(popup.height, 420)
            // Leaving the playlist empty takes the list with its button.
            root.fixture.assign("m3u", m3uFixtures.state({}))
            verify(!card.showsChannels)
            tryVerify(() => !popup.visible)
        }

        function test_screenshot() {
            const card = makeCard({ channels: threeChannels(), currentID: "https://s.example/news.m3u8",
                                    playing: true, buffering: true })
            const image = grabImage(card)
            compare(image.width, 300)
            compare(image.height, 190)
            // Not blank: the header's accent and the black screen are both there.
            let accentPixels = 0
            let blackPixels = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.r > 0.8 && c.g > 0.45 && c.g < 0.8 && c.b < 0.3)
                        ++accentPixels
                    if (c.r < 0.02 && c.g < 0.02 && c.b < 0.02 && c.a > 0.98)
                        ++blackPixels
                }
            }
            verify(accentPixels > 5, "accent pixels: " + accentPixels)
            verify(blackPixels > 4000, "black pixels: " + blackPixels)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/m3u-card.png")
        }
    }

    TestCase {
        name: "M3UChannelList"
        when: windowShown

        function makeList(fields) {
            // The pop-out window's test may have taken the keyboard elsewhere.
            root.Window.window.requestActivate()
            tryVerify(() => root.Window.window.active)
            const list = createTemporaryObject(listComponent, root, { m3u: root.makeFixture(fields).feature })
            verify(list)
            list.Window.window.update()
            waitForRendering(list)
            return list
        }
        function rowNamed(list, name) {
            const rows = findChild(list, "channelRows")
            for (let i = 0; i < rows.contentItem.children.length; ++i) {
                const row = rows.contentItem.children[i]
                if (row.name === name)
                    return row
            }
            return null
        }

        function test_layoutFocusAndPlaceholder() {
            const list = makeList({ channels: threeChannels() })
            compare(list.width, 340)
            compare(list.height, 420)
            const search = findChild(list, "channelSearch")
            tryVerify(() => search.activeFocus)
            compare(search.placeholderText, "Search 3 channels")
            verify(findChild(list, "groupPicker").visible)
            compare(findChild(list, "groupPicker").model, ["All groups", "News", "Radio"])
        }

        function test_noGroupsNoPicker() {
            const list = makeList({ channels: [channel("A", "https://a.example/a"), channel("B", "https://a.example/b")] })
            verify(!findChild(list, "groupPicker").visible)
        }

        function test_rows_data() {
            return [
                { tag: "current while playing", playing: true, mark: "speaker.wave.2.fill", label: "Playing" },
                { tag: "current while paused", playing: false, mark: "pause.fill", label: "Paused" },
            ]
        }
        function test_rows(data) {
            const list = makeList({ channels: threeChannels(), currentID: "https://s.example/news.m3u8",
                                    playing: data.playing })
            const current = rowNamed(list, "News One")
            verify(current)
            compare(findChild(current, "rowName").font.weight, Font.DemiBold)
            compare(findChild(current, "rowHighlight").color.a.toFixed(2), "0.12")
            const mark = findChild(current, "currentMark")
            verify(mark.visible)
            compare(mark.name, data.mark)
            compare(mark.Accessible.name, data.label)
            compare(findChild(current, "rowGroup").text, "News")

            const other = rowNamed(list, "Film")
            compare(findChild(other, "rowName").font.weight, Font.Normal)
            compare(findChild(other, "rowHighlight").color.a, 0)
            verify(!findChild(other, "currentMark").visible)
            verify(!findChild(other, "rowGroup").visible)
            compare(other.help, "Film")
        }

        // Names and groups come from the playlist: markup in them stays text everywhere.
        function test_markupInNamesStaysText() {
            const name = "<b>Bold</b><img src='http://127.0.0.1:9/x.png'>"
            const list = makeList({ channels: [m3uFixtures.channel(name, "https://s.example/a", undefined, "<i>G</i>")] })
            const row = rowNamed(list, name)
            verify(row)
            compare(findChild(row, "rowName").textFormat, Text.PlainText)
            compare(findChild(row, "rowGroup").textFormat, Text.PlainText)
            const tip = findChild(row, "rowToolTip")
            verify(tip)
            compare(tip.text, name)
            compare(tip.contentItem.textFormat, Text.PlainText)
            compare(findChild(list, "groupPicker").contentItem.textFormat, Text.PlainText)
        }

        function test_notPlayableRow() {
            const list = makeList({ channels: threeChannels(), currentID: "http://s.example/old.mp3", playing: true })
            const row = rowNamed(list, "Old Radio")
            compare(row.opacity, 0.5)
            verify(!findChild(row, "rowButton").enabled)
            verify(findChild(row, "needsHttps").visible)
            compare(findChild(row, "needsHttps").text, "Needs HTTPS")
            // Current but not playable: the mark gives way to "Needs HTTPS".
            verify(!findChild(row, "currentMark").visible)
            compare(row.help, "This channel uses http://, which Corvane doesn't play.")
            mouseClick(row)
            compare(root.plays(), 0)
        }

        function test_rowClickPlaysAndCloses() {
            const list = makeList({ channels: threeChannels() })
            let closed = 0
            list.close.connect(() => ++closed)
            mouseClick(rowNamed(list, "Film"))
            compare(root.plays(), 1)
            compare(root.currentName(), "Film")
            compare(closed, 1)
        }

        function test_return_data() {
            return [
                { tag: "not playable, then two playable: the first playable",
                  channels: [["Radio A", "http://r.example/a"], ["Radio B", "https://r.example/b"],
                             ["Radio C", "https://r.example/c"]],
                  played: "Radio B", closed: 1 },
                { tag: "none playable: nothing",
                  channels: [["Radio A", "http://r.example/a"], ["Radio D", "http://r.example/d"]],
                  played: "", closed: 0 },
            ]
        }
        function test_return(data) {
            const list = makeList({ channels: data.channels.map(c => channel(c[0], c[1])) })
            let closed = 0
            list.close.connect(() => ++closed)
            const search = findChild(list, "channelSearch")
            tryVerify(() => search.activeFocus)
            keyClick("r")
            keyClick("a")
            keyClick(Qt.Key_Return)
            compare(root.plays(), data.played === "" ? 0 : 1)
            if (data.played !== "")
                compare(root.currentName(), data.played)
            compare(closed, data.closed)
        }

        function test_searchAndGroupFilter() {
            const list = makeList({ channels: threeChannels() })
            const search = findChild(list, "channelSearch")
            tryVerify(() => search.activeFocus)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Space)
            compare(list.matchCount, 3)
            list.query = "  film "
            compare(list.matchCount, 1)
            list.query = "zzz "
            compare(list.matchCount, 0)
            verify(findChild(list, "noResults").visible)
            compare(findChild(list, "noResultsTitle").text, "No Results for \u201Czzz \u201D")
            keyClick(Qt.Key_Return)
            compare(root.plays(), 0)
            list.query = ""
            list.group = "News"
            compare(list.matchCount, 3)
            list.grouped = true
            compare(list.matchCount, 1)
            compare(findChild(list, "groupPicker").currentIndex, 1)
            list.grouped = false
            compare(list.matchCount, 3)
            compare(findChild(list, "groupPicker").currentIndex, 0)
            // The placeholder counts the whole playlist, whatever is filtered.
            list.query = "film"
            compare(search.placeholderText, "Search 3 channels")
        }

        function test_currentRowCentred() {
            let channels = []
            for (let i = 0; i < 300; ++i)
                channels.push(channel("Channel " + i, "https://s.example/" + i + ".m3u8"))
            const list = makeList({ channels: channels, currentID: "https://s.example/250.m3u8" })
            const rows = findChild(list, "channelRows")
            tryVerify(() => rowNamed(list, "Channel 250") !== null)
            const row = rowNamed(list, "Channel 250")
            const middle = row.mapToItem(rows, 0, row.height / 2).y
            verify(Math.abs(middle - rows.height / 2) < row.height, "row centre " + middle + " of " + rows.height)
            // Only the rows in view are made.
            verify(rows.contentItem.children.length < 40, "rows made: " + rows.contentItem.children.length)
            // Back from a search that matched nothing: centred on the current row again.
            list.query = "nothing at all"
            list.query = "channel 25"
            tryVerify(() => rowNamed(list, "Channel 250") !== null)
        }
    }

    TestCase {
        name: "ChannelBadge"
        when: windowShown

        function test_initial_data() {
            return [
                { tag: "lower-case accented letter is upper-cased", name: "élan", initial: "É" },
                { tag: "combined letter stays whole", name: "e\u0301cole", initial: "E\u0301" },
                { tag: "empty name shows no letter", name: "", initial: "" },
                { tag: "no channel shows the play triangle", name: null, initial: "\u25B6" },
            ]
        }
        function test_initial(data) {
            const badge = createTemporaryObject(badgeComponent, root, data.name === null ? { size: 28 }
                : { hasChannel: true, channel: channel(data.name, "https://s.example/x"), size: 28 })
            compare(findChild(badge, "badgeInitial").text, data.initial)
            compare(badge.width, 28)
            compare(findChild(badge, "badgeInitialTile").radius.toFixed(2), (28 * 0.22).toFixed(2))
        }

        function test_insecureLogoKeepsTheInitial() {
            const badge = createTemporaryObject(badgeComponent, root, { hasChannel: true,
                channel: m3uFixtures.channel("Logo", "https://s.example/x", "http://s.example/logo.png"), size: 24 })
            compare(badge.logoSource, "")
            verify(findChild(badge, "badgeInitialTile").visible)
            compare(findChild(badge, "badgeInitial").text, "L")
        }
    }

    TestCase {
        name: "M3UVideoWindow"
        when: windowShown

        function test_oneWindowShownHiddenAndReused() {
            compare(M3UVideoWindow.window, null)
            M3UVideoWindow.show(null, "News One")
            const window = M3UVideoWindow.window
            verify(window)
            tryVerify(() => window.visible)
            compare(window.title, "News One")
            compare(window.width, 640)
            compare(window.height, 360)
            verify(findChild(window.contentItem, "popOutPicture"))

            // Closing hides; the next pop-out shows the same window with the new title.
            window.close()
            tryVerify(() => !window.visible)
            M3UVideoWindow.show(null, "Film")
            compare(M3UVideoWindow.window, window)
            tryVerify(() => window.visible)
            compare(window.title, "Film")

            // A new width brings its 16:9 height once the resize settles.
            window.width = 800
            tryCompare(window, "height", 450)
            window.close()
            root.Window.window.requestActivate()
        }
    }
}
