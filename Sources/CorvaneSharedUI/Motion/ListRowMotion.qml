import QtQuick
import Corvane.SharedUI

// The root of a list view's delegate whose rows enter, leave and slide to new places with the
// list's animation (the list spring, or a short ease-out under reduce motion) instead of
// jumping. A card sets how its rows enter and leave; parts it leaves at rest do nothing.
// Only rows the view inserts after its first fill enter; a hidden row jumps to rest. A leaving
// row gives up its place at once, so the rows below move up while it goes.
Item {
    id: motion

    // Entering: grows from this scale, anchored at its top edge, and comes down from this far
    // above; both with a fade.
    property real enterScale: 1
    property real enterDrop: 0
    // Leaving: shrinks to this scale about its centre and moves this far toward the trailing
    // edge; both with a fade.
    property real leaveScale: 1
    property real leaveSlide: 0
    // False while the row is not seen: no animation runs, every move is at rest at once.
    property bool active: visible

    readonly property deckAnimation animation: Motion.reduce ? DeckMotion.listReduced : DeckMotion.list
    readonly property alias entering: enter.running
    readonly property bool leaving: leave.target > 0
    readonly property alias sliding: slide.running

    // 0 while about to enter, 1 at rest; 1 once it has left.
    readonly property real shownIn: Math.max(0, Math.min(1, enter.value))
    readonly property real shownOut: Math.max(0, Math.min(1, leave.value))
    // The height the row had when it began to leave; it is drawn at that size while it goes.
    property real leavingHeight: NaN
    readonly property real drawnHeight: isNaN(leavingHeight) ? height : leavingHeight

    opacity: shownIn * (1 - shownOut)
    transform: [
        Scale {
            origin.x: motion.width / 2
            xScale: motion.enterScale + (1 - motion.enterScale) * enter.value
            yScale: xScale
        },
        Scale {
            origin.x: motion.width / 2
            origin.y: motion.drawnHeight / 2
            xScale: 1 - (1 - motion.leaveScale) * leave.value
            yScale: xScale
        },
        Translate {
            x: motion.leaveSlide * leave.value
            y: slide.value - motion.enterDrop * (1 - enter.value)
        }
    ]

    DeckFollower {
        id: enter
        target: 1
        animation: motion.animation
        active: motion.active
    }
    DeckFollower {
        id: leave
        target: 0
        animation: motion.animation
        active: motion.active
        // The view removes the row once it has gone.
        onRunningChanged: if (!running && motion.leaving) motion.ListView.delayRemove = false
    }
    DeckFollower {
        id: slide
        target: 0
        animation: motion.animation
        active: motion.active
    }

    // Rows placed by the view move without animation; only a change of place after that slides,
    // from where the row was drawn. A row's place inside the list changes only when the list
    // changes, never by scrolling.
    property real placedY: NaN
    onYChanged: {
        if (!isNaN(placedY) && !leaving)
            slide.run(slide.value + placedY - y, 0)
        placedY = y
    }

    ListView.onAdd: enter.run(0, 1)
    ListView.onRemove: {
        ListView.delayRemove = true
        leave.run(0, 1)
        if (!leave.running) {
            ListView.delayRemove = false
            return
        }
        // The row is gone for good: its place closes now, its look stays until it has left.
        leavingHeight = height
        height = 0
    }
}
