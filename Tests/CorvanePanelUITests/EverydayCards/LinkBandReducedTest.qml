import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The link band under reduce motion: a failed add counts and hints but does not shake.
Item {
    id: root

    width: 600
    height: 200

    Component { id: bandComponent; ShortcutsBand {} }

    EverydayCheck {
        name: "LinkBandReduced"

        function test_failureDoesNotShake() {
            verify(Motion.reduce)
            everyday.setClipboardText("")
            const band = createTemporaryObject(bandComponent, root,
                                               { linkShortcuts: LinkShortcutsFixtures.make({}).feature, width: 560, height: 116 })
            band.addFromClipboard()
            compare(band.addFailures, 1)
            // The trigger jumps to the whole step: the chip stays where it is.
            compare(band.shakeTrigger, 1)
            verify(band.showsAddHint)
        }

        function test_tileNeitherGrowsNorShrinks() {
            const fixture = LinkShortcutsFixtures.make({})
            const band = createTemporaryObject(bandComponent, root,
                                               { linkShortcuts: fixture.feature, width: 560, height: 116 })
            fixture.assign("shortcuts", ["https://a.example.org"])
            tryVerify(() => findChild(band, "linkTile") !== null)
            const tile = findChild(band, "linkTile")
            const grow = findChild(tile, "hoverGrowth")
            mouseMove(tile, tile.width / 2, tile.height / 2)
            tryVerify(() => tile.hovering)
            mousePress(tile, tile.width / 2, tile.height / 2)
            verify(!grow.running)
            verify(!findChild(tile, "pressShrink").running)
            compare(tile.scale, 1)
            mouseRelease(tile, tile.width / 2, tile.height / 2)
        }
    }
}
