import QtQuick
import QtTest
import Corvane.SharedUI

// Panel content entering and leaving, and work deferred until the resize has settled.
Item {
    id: root
    width: 300
    height: 200

    Component {
        id: settledComponent
        Item {
            property int runs: 0
            SettledAppear {
                onSettled: parent.runs += 1
            }
        }
    }

    Component {
        id: motionComponent
        NotchContentMotion {
            width: 200
            height: 60
            Rectangle { anchors.fill: parent; color: "white" }
        }
    }

    TestCase {
        name: "NotchContentMotion"
        when: windowShown

        function test_hiddenBeforeSettlingNeverRuns() {
            const view = createTemporaryObject(settledComponent, root)
            // Gone again before the resize settles.
            view.visible = false
            wait(NotchMotion.settleDelay + 200)
            compare(view.runs, 0)
            // Shown again: runs once, after the new appearance.
            view.visible = true
            tryCompare(view, "runs", 1)
            wait(NotchMotion.settleDelay + 100)
            compare(view.runs, 1)
        }

        function test_entranceAndExit() {
            const motion = createTemporaryObject(motionComponent, root, { style: "slide", shown: false })
            compare(motion.phase, 1)
            verify(!motion.presented)
            verify(!motion.visible)

            motion.shown = true
            verify(motion.presented)
            // The last frames differ from rest by less than compare()'s own fuzz on the phase, and
            // `sample` is a copy taken when read: wait until the entrance has ended exactly at rest.
            tryVerify(() => motion.phase === 0, 5000, "the entrance ends at rest")
            compare(motion.sample.y, 0)
            compare(motion.opacity, 1)

            motion.shown = false
            // Leaving: still shown while it moves away, opaque along the motion itself.
            verify(motion.presented)
            verify(!motion.fades)
            tryCompare(motion, "presented", false)
            compare(motion.phase, 1)
            compare(motion.sample.opacity, 1)
            compare(motion.sample.y, -28)
        }

        function test_compactMovesHalfAsFar() {
            const motion = createTemporaryObject(motionComponent, root, { style: "slide", shown: false, expanded: false })
            compare(motion.sample.y, -14)
            motion.shown = true
            // Inserted content starts fully transparent and displaced, half as far.
            compare(motion.opacity, 0)
            compare(motion.sample.y, -14)
            tryCompare(motion, "phase", 0)
        }
    }
}
