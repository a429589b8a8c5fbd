import QtQuick
import QtTest

// Motion advances at most one short step per frame, so a test can see it part way even when a
// frame comes later than the whole motion lasts.
TestCase {
    id: testCase
    name: "SteadyAnimationClock"

    Item { id: box }

    NumberAnimation {
        id: slide
        target: box
        property: "x"
        from: 0
        to: 100
        duration: 300
    }

    function busyFor(milliseconds) {
        const start = Date.now()
        while (Date.now() - start < milliseconds) {
        }
    }

    function test_aLateFrameMovesTheMotionOnlyOneStep() {
        box.x = 0
        slide.start()
        tryVerify(() => box.x > 0, 5000, "the motion started")
        const before = box.x
        // The application is busy for longer than the motion lasts, as under a loaded build.
        busyFor(600)
        wait(0)
        verify(slide.running, "the motion is still running after one late frame")
        verify(box.x - before < 40, "one late frame moved the motion only a step: from " + before + " to " + box.x)
        tryCompare(box, "x", 100)
        verify(!slide.running)
    }
}
