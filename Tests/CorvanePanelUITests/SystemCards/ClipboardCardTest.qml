import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The clipboard history card over features made by their fixtures: the empty and filled
// history, the filter, the copied and arrival marks, the row actions and the clear
// confirmation, as operations of the feature.
Item {
    id: root

    width: 400
    height: 300

    // The feature's operations the card called, as "name" or "openWebPage:text", in order.
    property var calls: []

    function makeFixture(clips) {
        const fixture = ClipboardFixtures.make(clips ? { clipboardClips: clips } : {})
        fixture.called.connect(text => root.calls.push(text))
        return fixture
    }
    Component {
        id: cardComponent
        ClipboardCard {
            accent: "#5e5ce6"
            // The fixture of the card's feature, kept beside it for the test to set its state.
            property ClipboardFeatureFixture fixture
        }
    }

    Component {
        id: chromeComponent
        Rectangle {
            color: "black"
            CardChrome {
                anchors.fill: parent
                accent: "#5e5ce6"
            }
        }
    }

    function findChildren(item, name) {
        let found = []
        if (item.objectName === name)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(findChildren(item.children[i], name))
        return found
    }

    TestCase {
        name: "ClipboardCard"
        when: windowShown

        readonly property var texts: ["hello world", "  https://example.org/a?b=http://c \n", "ftp://files.example.org",
                                      "second\nline"]

        function makeCard(clips, width, height) {
            const fixture = root.makeFixture(clips)
            const card = createTemporaryObject(cardComponent, root,
                                               { clipboard: fixture.feature, width: width || 220, height: height || 150 })
            card.fixture = fixture
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            root.calls = []
            return card
        }
        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }
        function list(card) {
            return findChild(card, "clipboardList")
        }
        function rows(card) {
            return findChildren(list(card).contentItem, "").filter(item => item.modelData !== undefined)
        }
        function row(card, index) {
            const view = list(card)
            view.positionViewAtIndex(index, ListView.Contain)
            return view.itemAtIndex(index)
        }

        function test_emptyHistory() {
            const fixture = root.makeFixture()
            root.calls = []
            const card = createTemporaryObject(cardComponent, root, { clipboard: fixture.feature, width: 220, height: 150 })
            verify(findChild(card, "clipboardEmpty").visible)
            compare(findChild(card, "clipboardEmpty").help, "Password-manager copies are never saved.")
            verify(!findChild(card, "clipboardCount").visible)
            verify(!findChild(card, "clipboardClear").visible)
            verify(!findChild(card, "clipboardFilter").visible)
            // The stored history is read once the panel has settled.
            compare(root.calls, [])
            tryCompare(root, "calls", ["loadClipboardHistoryIfNeeded"])
        }

        function test_filter_data() {
            return [
                { tag: "capitals find small letters", query: "HELLO", shown: ["hello world"] },
                { tag: "spaces only filter nothing", query: "   ", shown: texts },
                { tag: "trimmed spaces", query: "  example ", shown: [texts[1], texts[2]] },
                { tag: "no match", query: "  zebra ", shown: [] },
            ]
        }
        function test_countCountsToTheNewNumber() {
            const card = makeCard(systemFixtures.clips(texts))
            const motion = findChild(card, "clipboardCountMotion")
            const badge = findChild(card, "clipboardCount").children[0]
            compare(badge.text, "4")
            const twelve = Array.from({ length: 12 }, (_, i) => "clip " + i)
            card.fixture.assign("clipboardClips", systemFixtures.clips(twelve))
            // On the state spring from the number shown: the badge passes the numbers between.
            verify(motion.running)
            tryVerify(() => Number(badge.text) > 4 && Number(badge.text) < 12, 1000, badge.text)
            for (let i = 0; screenshotDirectory !== "" && i < 30 && motion.running; ++i) {
                grabImage(card).save(screenshotDirectory + "/clipboard-count-" + String(i).padStart(2, "0") + ".png")
                wait(16)
            }
            tryVerify(() => !motion.running)
            compare(badge.text, "12")
            // A hidden card shows the new count at once.
            card.visible = false
            card.fixture.assign("clipboardClips", systemFixtures.clips(texts))
            verify(!motion.running)
            compare(badge.text, "4")
        }

        function test_filter(data) {
            const card = makeCard(systemFixtures.clips(texts))
            const input = findChild(card, "clipboardFilterInput")
            verify(findChild(card, "clipboardFilter").visible)
            mouseClick(input)
            typeText(data.query)
            compare(card.query, data.query)
            compare(card.model.clips.map(clip => clip.text), data.shown)
            // The badge counts the whole history, whatever the filter hides.
            compare(findChild(card, "clipboardCount").children[0].text, "4")
            verify(findChild(card, "clipboardClearFilter").visible)
            compare(findChild(card, "clipboardNoMatch").visible, data.shown.length === 0)
            if (data.shown.length === 0)
                compare(findChild(card, "clipboardNoMatch").text, "No copies match “" + data.query + "”.")
            // Escape empties the field and every clip returns.
            keyClick(Qt.Key_Escape)
            compare(card.query, "")
            compare(input.text, "")
            compare(card.model.clips.length, 4)
            verify(!findChild(card, "clipboardClearFilter").visible)
        }

        function test_rows() {
            const card = makeCard(systemFixtures.clips(texts))
            const text = findChild(row(card, 0), "clipText")
            compare(text.text, "hello world")
            compare(text.textFormat, Text.PlainText)
            compare(findChild(row(card, 0), "clipSymbol").name, "text.alignleft")
            compare(findChild(row(card, 1), "clipText").text, "example.org/a?b=c")
            compare(findChild(row(card, 1), "clipText").elide, Text.ElideMiddle)
            compare(findChild(row(card, 1), "clipSymbol").name, "link")
            compare(findChild(row(card, 2), "clipSymbol").name, "text.alignleft")
            compare(findChild(row(card, 2), "clipText").elide, Text.ElideRight)
            compare(findChild(row(card, 3), "clipText").text, "second line")
            compare(row(card, 3).help, "second\nline")
            verify(findChild(row(card, 0), "clipAge").visible)
        }

        function test_copyMarks() {
            const card = makeCard(systemFixtures.clips(texts))
            const a = row(card, 0)
            const b = row(card, 3)
            mouseClick(a)
            compare(card.copiedID, a.modelData.id)
            compare(findChild(a, "clipText").text, "Copied")
            compare(findChild(a, "clipSymbol").name, "checkmark")
            // B within the confirmation: the mark moves at once and A's reset leaves it.
            mouseClick(b)
            compare(card.copiedID, b.modelData.id)
            compare(findChild(a, "clipText").text, "hello world")
            compare(root.calls, ["copyClip", "copyClip"])
            compare(card.fixture.clipboardText(), "second\nline")
            tryCompare(card, "copiedID", "", 3000)
            // The same clip twice: the look ends with the first copy's reset.
            mouseClick(a)
            mouseClick(a)
            tryCompare(card, "copiedID", "", 3000)
        }

        function test_hoverActions() {
            const card = makeCard(systemFixtures.clips(texts), 150, 150)
            const link = row(card, 1)
            // Too narrow for copy times; hovering still shows the actions.
            verify(!findChild(link, "clipAge").visible)
            mouseMove(link, 10, link.height / 2)
            compare(card.hoveredID, link.modelData.id)
            verify(findChild(link, "clipOpen").visible)
            // A non-web address is no link.
            const ftp = row(card, 2)
            mouseMove(ftp, 10, ftp.height / 2)
            compare(card.hoveredID, ftp.modelData.id)
            verify(!findChild(ftp, "clipOpen").visible)
            verify(findChild(ftp, "clipRemove").visible)
            verify(!findChild(link, "clipRemove").visible)
            // The link's actions open it and remove its clip.
            mouseMove(link, 10, link.height / 2)
            mouseClick(findChild(link, "clipOpen"))
            mouseClick(findChild(link, "clipRemove"))
            // (A delete reads the stored history first, once per run: here a read already made.)
            compare(root.calls.filter(call => call !== "loadClipboardHistoryIfNeeded"),
                    ["openWebPage:https://example.org/a?b=http://c", "deleteClip"])
            compare(card.model.clips.map(clip => clip.text), [texts[0], texts[2], texts[3]])
        }

        function test_arrivalMark() {
            const card = makeCard(systemFixtures.clips(texts))
            const state = card.clipboard.state
            // Removing the first clip makes the next one an arrival.
            const next = card.model.clips[1].id
            card.fixture.assign("clipboardClips", systemFixtures.droppingFirst(state.clipboardClips))
            compare(card.freshID, next)
            // A new copy moves the mark at once; the older reset leaves it.
            card.fixture.assign("clipboardClips", systemFixtures.adding(state.clipboardClips, "newest"))
            const newest = card.model.clips[0].id
            compare(card.freshID, newest)
            tryCompare(card, "freshID", "", 3000)
            // Clearing outlines nothing.
            card.fixture.assign("clipboardClips", systemFixtures.clips([]))
            compare(card.freshID, "")
            verify(findChild(card, "clipboardEmpty").visible)
        }

        function test_clearAsksFirst() {
            const card = makeCard(systemFixtures.clips(texts))
            mouseClick(findChild(card, "clipboardFilterInput"))
            typeText("hello")
            mouseClick(findChild(card, "clipboardClear"))
            const dialog = findChild(card, "clipboardClearDialog")
            tryVerify(() => dialog.opened)
            compare(findChild(dialog.contentItem, "clipboardClearMessage").text,
                    "Removes all 4 saved copies. This can't be undone.")
            mouseClick(findChild(dialog.contentItem, "clipboardCancelClear"))
            tryVerify(() => !dialog.visible)
            compare(root.calls.filter(call => call.startsWith("clear")), [])
            mouseClick(findChild(card, "clipboardClear"))
            tryVerify(() => dialog.opened)
            mouseClick(findChild(dialog.contentItem, "clipboardConfirmClear"))
            tryVerify(() => !dialog.visible)
            compare(root.calls.filter(call => call.startsWith("clear")), ["clearClipboardHistory"])
        }

        function test_lowCardKeepsTheFilter() {
            const card = makeCard(systemFixtures.clips(texts), 220, 150)
            mouseClick(findChild(card, "clipboardFilterInput"))
            typeText("line")
            card.height = 100
            verify(!findChild(card, "clipboardFilter").visible)
            compare(card.model.clips.map(clip => clip.text), ["second\nline"])
        }

        function test_screenshots_data() {
            return [
                { tag: "small", width: 116, height: 113, clips: texts, file: "clipboard-small" },
                { tag: "wide", width: 238, height: 113, clips: texts, file: "clipboard-wide" },
                { tag: "large", width: 238, height: 232, clips: texts, file: "clipboard-large" },
                { tag: "empty", width: 238, height: 113, clips: [], file: "clipboard-empty" },
            ]
        }
        function test_screenshots(data) {
            const fixture = root.makeFixture(systemFixtures.clips(data.clips))
            const frame = createTemporaryObject(chromeComponent, root, { width: data.width, height: data.height })
            const body = findChild(frame, "chromeBody")
            const card = cardComponent.createObject(body, { clipboard: fixture.feature })
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, data.width)
            compare(image.height, data.height)
            let lit = 0
            for (let y = 0; y < image.height; ++y)
                for (let x = 0; x < image.width; ++x)
                    if (Math.max(image.pixel(x, y).r, image.pixel(x, y).g, image.pixel(x, y).b) > 0.6)
                        ++lit
            verify(lit > 60, "lit pixels " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + data.file + ".png")
        }
    }
}
