import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The link band under reduce motion: a failed add counts and hints but does not shake.
Item {
    id: root

    width: 600
    height: 200

    Component { id: bandComponent; ShortcutsBand { links: LinkBandState {} } }

    EverydayCheck {
        name: "LinkBandReduced"

        function test_failureDoesNotShake() {
            verify(Motion.reduce)
            everyday.setClipboardText("")
            const band = createTemporaryObject(bandComponent, root, { width: 560, height: 116 })
            band.addFromClipboard()
            compare(band.addFailures, 1)
            // The trigger jumps to the whole step: the chip stays where it is.
            compare(band.shakeTrigger, 1)
            verify(band.showsAddHint)
        }
    }
}
