import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The link shortcuts band over link shortcuts features made here, on the desktop's clipboard
// and opening nothing: the empty band and its suggestion, the "+" chip's failure feedback,
// drops, noticing an added link, groups, and the tiles' actions.
Item {
    id: root

    width: 600
    height: 200

    property var calls: []
    /// The fixture of the band made last.
    property LinkShortcutsFeatureFixture fixture: null

    Component { id: bandComponent; ShortcutsBand {} }
    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property LinkShortcutsFeatureFixture fixture
            color: "black"
            ShortcutsBand { anchors.fill: parent; linkShortcuts: frame.fixture.feature }
        }
    }

    EverydayCheck {
        name: "LinkBand"

        readonly property string a: "https://a.example.org/"
        readonly property string b: "https://b.example.org/"
        readonly property string c: "https://c.example.org/"

        function makeBand(fields) {
            const fixture = LinkShortcutsFixtures.make(fields || {})
            fixture.called.connect(text => root.calls.push(text))
            const band = createTemporaryObject(bandComponent, root,
                                               { linkShortcuts: fixture.feature, width: 560, height: 116 })
            verify(band)
            root.fixture = fixture
            band.Window.window.update()
            waitForRendering(band)
            root.calls = []
            return band
        }
        function texts(list) {
            const made = []
            for (let i = 0; i < list.length; ++i)
                made.push(String(list[i]))
            return made
        }
        function tiles(band) {
            return findChildren(band, "linkTile").filter(tile => tile.visible)
        }

        function test_emptyBand() {
            const band = makeBand()
            compare(findChild(band, "linkHint").text, "DROP A LINK")
            verify(findChild(band, "linkEmpty").visible)
            verify(!findChild(band, "linkGroupChips").visible)
            verify(!findChild(band, "linkSuggestion").visible)
        }

        function test_suggestionWhileEmpty() {
            const band = makeBand({ suggestedClipboardURL: "https://news.example.org/today" })
            const chip = findChild(band, "linkSuggestion")
            verify(chip.visible)
            compare(chip.text, "Add news.example.org/today?")
            mouseClick(chip)
            compare(root.calls, ["addSuggestedClipboardLink", "addShortcuts", "refreshLinkPreviews"])
            compare(texts(band.links.shortcuts), ["https://news.example.org/today"])
            // Gone once any link exists.
            verify(!chip.visible)
            compare(band.links.hasSuggestedClipboardURL, false)
        }

        function test_plusChipWithoutALinkShakesAndHints() {
            everyday.setClipboardText("not a link at all")
            const band = makeBand()
            mouseClick(findChild(band, "linkAdd"))
            // The feature is asked all the same: it leaves its own sentence.
            compare(root.calls, ["addShortcutFromClipboard"])
            compare(band.links.shortcuts.length, 0)
            compare(band.addFailures, 1)
            compare(findChild(band, "linkHint").text, "COPY A LINK FIRST")
            tryCompare(band, "shakeTrigger", 1)
            tryCompare(findChild(band, "linkHint"), "text", "DROP A LINK", 4000)
        }

        function test_plusChipWithALink() {
            everyday.setClipboardText("example.com/page")
            const band = makeBand()
            band.addFromClipboard()
            compare(root.calls, ["addShortcutFromClipboard", "addShortcuts", "refreshLinkPreviews"])
            compare(texts(band.links.shortcuts), ["https://example.com/page"])
            compare(band.addFailures, 0)
            verify(!band.showsAddHint)
            compare(band.justAdded.toString(), "https://example.com/page")
        }

        function test_dropsKeepLinksWithAHost() {
            const band = makeBand()
            verify(band.dropLinks([a, "file:///tmp/x.txt", b]))
            // Each in turn at the front: the last dropped comes first.
            compare(texts(band.links.shortcuts), [b, a])
            compare(root.calls, ["addShortcuts", "refreshLinkPreviews"])
            // Only files: refused, but the feature still hears the empty list.
            verify(!band.dropLinks(["file:///tmp/x.txt"]))
            compare(root.calls, ["addShortcuts", "refreshLinkPreviews", "addShortcuts", "refreshLinkPreviews"])
            compare(texts(band.links.shortcuts), [b, a])
        }

        function test_addedLinkIsHighlightedThenCleared() {
            const band = makeBand({ shortcuts: [a, b] })
            root.fixture.assign("shortcuts", [c, a, b])
            compare(band.justAdded.toString(), c)
            tryVerify(() => tiles(band).some(t => t.link.toString() === c))
            const tile = tiles(band).find(t => t.link.toString() === c)
            verify(tile.isNew)
            tryVerify(() => findChild(tile, "tileNewRing").opacity > 0)
            tryVerify(() => band.justAdded.toString() === "", 2500)
            // The first link added again changes nothing.
            root.fixture.assign("shortcuts", [c, a])
            compare(band.justAdded.toString(), "")
        }

        function test_addedLinkOutsideTheGroupShowsAll() {
            const groups = everyday.groups([["Work", [a]]])
            const band = makeBand({ shortcuts: [a, b], shortcutGroups: groups })
            const chips = findChildren(band, "linkGroupChip")
            compare(chips.length, 2)
            compare(chips[1].text, "Work · 1")
            mouseClick(chips[1])
            verify(band.effectiveGroup !== "")
            tryVerify(() => tiles(band).length === 1)
            root.fixture.assign("shortcuts", [c, a, b])
            compare(band.selectedGroupID, "")
            tryVerify(() => tiles(band).length === 3)
        }

        function test_emptyGroupSaysSo() {
            const groups = everyday.groups([["Reading", []]])
            const band = makeBand({ shortcuts: [a], shortcutGroups: groups })
            mouseClick(findChildren(band, "linkGroupChip")[1])
            compare(band.content, LinkBandLogic.GroupEmpty)
            compare(findChild(band, "linkGroupEmpty").text, "No links in Reading yet.")
            // The group deleted meanwhile: all links again, "All" prominent.
            root.fixture.assign("shortcutGroups", everyday.groups([]))
            compare(band.content, LinkBandLogic.Strip)
        }

        function test_tileActions() {
            const band = makeBand({ shortcuts: [a], shortcutTitles: ({ [a]: "Alpha" }) })
            const tile = tiles(band)[0]
            compare(findChild(tile, "tileTitle").text, "Alpha")
            compare(findChild(tile, "tileHost").text, "a.example.org")
            compare(findChild(tile, "siteIconLetter").text, "A")
            mouseClick(tile)
            compare(root.calls, ["openShortcut", "open:" + a])
            tile.copyRequested()
            compare(root.fixture.clipboardText(), a)
            tile.removeRequested()
            compare(root.calls, ["openShortcut", "open:" + a, "copyShortcut", "removeShortcut"])
            compare(band.links.shortcuts.length, 0)
        }

        function test_tileGrowsOnHoverAndSpringsOnPress() {
            const band = makeBand({ shortcuts: [a] })
            const tile = tiles(band)[0]
            const grow = findChild(tile, "hoverGrowth")
            const shrink = findChild(tile, "pressShrink")
            compare(tile.scale, 1)
            mouseMove(tile, tile.width / 2, tile.height / 2)
            tryVerify(() => tile.hovering)
            compare(grow.animation.duration, DeckMotion.hover.duration)
            verify(grow.running)
            tryVerify(() => !grow.running)
            compare(tile.scale, 1.025)
            mousePress(tile, tile.width / 2, tile.height / 2)
            compare(shrink.animation.duration, DeckMotion.press.duration)
            tryVerify(() => shrink.running)
            tryVerify(() => !shrink.running)
            compare(shrink.value, DeckMotion.pressScale)
            mouseRelease(tile, tile.width / 2, tile.height / 2)
            tryVerify(() => !shrink.running && shrink.value === 1)
            mouseMove(root, 1, 1)
            tryVerify(() => !grow.running && tile.scale === 1)
            // Hidden, the tile is at rest at once.
            band.visible = false
            mouseMove(tile, tile.width / 2, tile.height / 2)
            verify(!grow.running)
        }

        function test_renameKeepsThePanelOpen() {
            const band = makeBand({ shortcuts: [a] })
            const tile = tiles(band)[0]
            tile.beginRename()
            tryCompare(band.links, "suppressAutoDismiss", true)
            const field = findChild(tile, "tileRenameField")
            compare(field.text, "a.example.org")
            field.text = "  Mine "
            tile.commitRename()
            tryCompare(band.links, "suppressAutoDismiss", false)
            // The draft as typed: the feature trims it.
            compare(root.calls, ["renameShortcut"])
            compare(band.links.shortcutTitles[a], "Mine")
            compare(findChild(tiles(band)[0], "tileTitle").text, "Mine")
        }

        // The link removed elsewhere (the Dashboard, the menu) while its tile is being renamed:
        // the popover goes with the tile, and so does the hold on the panel.
        function test_aTileRemovedWhileRenamedLetsThePanelGo() {
            const band = makeBand({ shortcuts: [a, b] })
            const tile = tiles(band).find(t => t.link.toString() === a)
            tile.beginRename()
            tryCompare(band.links, "suppressAutoDismiss", true)
            root.fixture.assign("shortcuts", [b])
            tryVerify(() => tiles(band).length === 1)
            tryCompare(band.links, "suppressAutoDismiss", false)
        }

        function test_hoverShowsTheOpenBadge() {
            const band = makeBand({ shortcuts: [a] })
            const tile = tiles(band)[0]
            compare(findChild(tile, "tileOpenBadge").opacity, 0)
            mouseMove(tile, 20, 20)
            tryCompare(findChild(tile, "tileOpenBadge"), "opacity", 1)
        }

        function test_screenshots_data() {
            return [
                { tag: "empty", file: "links-empty", fields: {} },
                { tag: "tiles", file: "links-tiles", fields: { shortcuts: [a, b, c] } },
                { tag: "groups", file: "links-groups", fields: { shortcuts: [a, b], groups: [["Work", [a]], ["Home", [b]]] } },
            ]
        }
        function test_screenshots(data) {
            const fixture = LinkShortcutsFixtures.make({})
            if (data.fields.shortcuts)
                fixture.assign("shortcuts", data.fields.shortcuts)
            if (data.fields.groups)
                fixture.assign("shortcutGroups", everyday.groups(data.fields.groups))
            const frame = createTemporaryObject(frameComponent, root, { fixture: fixture, width: 560, height: 116 })
            checkScreenshot(frame, data.file)
        }
    }
}
