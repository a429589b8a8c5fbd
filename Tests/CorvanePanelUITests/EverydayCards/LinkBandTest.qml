import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The link shortcuts band over states made here: the empty band and its suggestion, the "+"
// chip's failure feedback, drops, noticing an added link, groups, and the tiles' actions.
Item {
    id: root

    width: 600
    height: 200

    property var calls: []

    Component {
        id: stateComponent
        LinkBandState {
            onAddShortcutFromClipboardRequested: root.calls.push("clipboard")
            onAddSuggestedClipboardLinkRequested: root.calls.push("suggested")
            onAddShortcutsRequested: urls => root.calls.push("add:" + urls.join(","))
            onOpenShortcutRequested: url => root.calls.push("open:" + url)
            onCopyShortcutRequested: url => root.calls.push("copy:" + url)
            onRemoveShortcutRequested: url => root.calls.push("remove:" + url)
            onRenameShortcutRequested: (url, title) => root.calls.push("rename:" + url + "=" + title)
        }
    }
    Component { id: bandComponent; ShortcutsBand {} }
    Component {
        id: frameComponent
        Rectangle {
            property alias links: state
            color: "black"
            LinkBandState { id: state }
            ShortcutsBand { anchors.fill: parent; links: state }
        }
    }

    EverydayCheck {
        name: "LinkBand"

        readonly property string a: "https://a.example.org/"
        readonly property string b: "https://b.example.org/"
        readonly property string c: "https://c.example.org/"

        function makeBand(fields) {
            const state = stateComponent.createObject(root)
            for (const key in fields)
                state[key] = fields[key]
            const band = createTemporaryObject(bandComponent, root, { links: state, width: 560, height: 116 })
            verify(band)
            waitForRendering(band)
            root.calls = []
            return band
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
            compare(root.calls, ["suggested"])
            // Gone once any link exists.
            band.links.shortcuts = [a]
            verify(!chip.visible)
        }

        function test_plusChipWithoutALinkShakesAndHints() {
            everyday.setClipboardText("not a link at all")
            const band = makeBand()
            mouseClick(findChild(band, "linkAdd"))
            // The model is asked all the same: it leaves its own sentence.
            compare(root.calls, ["clipboard"])
            compare(band.addFailures, 1)
            compare(findChild(band, "linkHint").text, "COPY A LINK FIRST")
            tryCompare(band, "shakeTrigger", 1)
            tryCompare(findChild(band, "linkHint"), "text", "DROP A LINK", 4000)
        }

        function test_plusChipWithALink() {
            everyday.setClipboardText("example.com/page")
            const band = makeBand()
            band.addFromClipboard()
            compare(root.calls, ["clipboard"])
            compare(band.addFailures, 0)
            verify(!band.showsAddHint)
        }

        function test_dropsKeepLinksWithAHost() {
            const band = makeBand()
            verify(band.dropLinks([a, "file:///tmp/x.txt", b]))
            compare(root.calls, ["add:" + a + "," + b])
            // Only files: refused, but the model still hears the empty list.
            verify(!band.dropLinks(["file:///tmp/x.txt"]))
            compare(root.calls[1], "add:")
        }

        function test_addedLinkIsHighlightedThenCleared() {
            const band = makeBand({ shortcuts: [a, b] })
            band.links.shortcuts = [c, a, b]
            compare(band.justAdded.toString(), c)
            tryVerify(() => tiles(band).some(t => t.link.toString() === c))
            const tile = tiles(band).find(t => t.link.toString() === c)
            verify(tile.isNew)
            tryVerify(() => findChild(tile, "tileNewRing").opacity > 0)
            tryVerify(() => band.justAdded.toString() === "", 2500)
            // The first link added again changes nothing.
            band.links.shortcuts = [c, a]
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
            band.links.shortcuts = [c, a, b]
            compare(band.selectedGroupID, "")
            tryVerify(() => tiles(band).length === 3)
        }

        function test_emptyGroupSaysSo() {
            const groups = everyday.groups([["Reading", []]])
            const band = makeBand({ shortcuts: [a], shortcutGroups: groups })
            mouseClick(findChildren(band, "linkGroupChip")[1])
            compare(band.content, "groupEmpty")
            compare(findChild(band, "linkGroupEmpty").text, "No links in Reading yet.")
            // The group deleted meanwhile: all links again, "All" prominent.
            band.links.shortcutGroups = everyday.groups([])
            compare(band.content, "strip")
        }

        function test_tileActions() {
            const band = makeBand({ shortcuts: [a], shortcutTitles: ({ [a]: "Alpha" }) })
            const tile = tiles(band)[0]
            compare(findChild(tile, "tileTitle").text, "Alpha")
            compare(findChild(tile, "tileHost").text, "a.example.org")
            compare(findChild(tile, "siteIconLetter").text, "A")
            mouseClick(tile)
            tile.copyRequested()
            tile.removeRequested()
            compare(root.calls, ["open:" + a, "copy:" + a, "remove:" + a])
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
            // The draft as typed: the model trims it.
            compare(root.calls, ["rename:" + a + "=  Mine "])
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
            const frame = createTemporaryObject(frameComponent, root, { width: 560, height: 116 })
            if (data.fields.shortcuts)
                frame.links.shortcuts = data.fields.shortcuts
            if (data.fields.groups)
                frame.links.shortcutGroups = everyday.groups(data.fields.groups)
            checkScreenshot(frame, data.file)
        }
    }
}
