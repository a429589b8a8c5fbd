import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI

// The balance ring: its arc follows the balance through the spring, at once under reduce
// motion, and the inner ring shows only with a weekly balance.
Item {
    id: root

    width: 100
    height: 100

    Component {
        id: ringComponent
        AIBalanceRing { size: 64; tint: "purple" }
    }

    TestCase {
        name: "AIBalanceRingReduced"
        when: windowShown

        function test_newValuesAppearAtOnceUnderReducedMotion() {
            verify(Motion.reduce)
            const ring = createTemporaryObject(ringComponent, root, { remaining: 80 })
            compare(ring.shownRemaining, 80)
            ring.remaining = 30
            compare(ring.shownRemaining, 30)
            compare(findChild(ring, "ringFigure").text, "30")
        }

        function test_innerRingOnlyWithAWeeklyBalance() {
            const ring = createTemporaryObject(ringComponent, root, { remaining: 50 })
            verify(!ring.hasWeekly)
            ring.weekly = 40
            verify(ring.hasWeekly)
            compare(ring.shownWeekly, 40)
        }
    }
}
