import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI

// The refresh button when the desktop asks for reduced motion: it dims instead of turning.
Item {
    id: root

    width: 200
    height: 100

    Component {
        id: refreshComponent
        DeckRefreshButton {
            label: "Refresh"
        }
    }

    TestCase {
        name: "DeckFeedbackReduced"
        when: windowShown

        function test_reduceMotionDims() {
            verify(Motion.reduce)
            const button = createTemporaryObject(refreshComponent, root, { action: () => {}, isBusy: true })
            const glyph = findChild(button, "refreshSymbol")
            compare(glyph.opacity, 0.5)
            wait(100)
            compare(glyph.rotation, 0)
            button.isBusy = false
            compare(glyph.opacity, 1)
        }
    }
}
