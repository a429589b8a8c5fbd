import QtQuick
import QtTest
import Corvane.PanelUI

// The shake as a view uses it: the item's sideways offset follows the trigger, a whole step
// inside an animation moves it right first (left first going down) and ends at rest, and a
// step without animation moves nothing.
Item {
    id: root

    width: 200
    height: 100

    property real trigger: 0
    // Every offset the item took during a run, in order.
    property var offsets: []

    Rectangle {
        id: shaken
        x: 50
        width: 40
        height: 20
        color: "white"
        transform: Shake {
            id: shake
            trigger: root.trigger
            onXChanged: root.offsets.push(x)
        }
    }

    NumberAnimation {
        id: run
        target: root
        property: "trigger"
        duration: 2000
    }

    TestCase {
        name: "Shake"
        when: windowShown

        function test_offsets_data() {
            return [
                { tag: "rest", trigger: 7, x: 0 },
                { tag: "an eighth: right", trigger: 0.125, x: 4 },
                { tag: "three eighths: left", trigger: 0.375, x: -4 },
                { tag: "a quarter: rest", trigger: 0.25, x: 0 },
            ]
        }
        function test_offsets(data) {
            root.trigger = data.trigger
            fuzzyCompare(shake.x, data.x, 1e-9)
            compare(shake.y, 0)
        }

        function test_aStepWithoutAnimationMovesNothing() {
            root.trigger = 3
            root.offsets = []
            root.trigger = 4
            compare(shake.x, 0)
            compare(root.offsets.filter(x => x !== 0), [])
        }

        function test_aStepInsideAnAnimationShakes_data() {
            return [
                { tag: "rising: right first", from: 3, to: 4, firstSign: 1 },
                { tag: "falling: left first", from: 4, to: 3, firstSign: -1 },
            ]
        }
        function test_aStepInsideAnAnimationShakes(data) {
            root.trigger = data.from
            root.offsets = []
            run.from = data.from
            run.to = data.to
            run.start()
            tryVerify(() => !run.running, 10000)
            compare(shake.x, 0)
            const moved = root.offsets.filter(x => Math.abs(x) > 0.01)
            verify(moved.length > 2, "offsets " + root.offsets)
            compare(Math.sign(moved[0]), data.firstSign)
            verify(moved.every(x => Math.abs(x) <= 4 + 1e-9))
            verify(moved.some(x => x > 0) && moved.some(x => x < 0))
        }
    }
}
