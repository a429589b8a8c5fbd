import QtQuick
import Corvane.SharedUI

// Scrolls a list view to a row on the follow spring (0.3 s, damping 0.85), or at once under
// reduce motion or while the list is not seen. A drag or flick by the user takes over at once.
DeckFollower {
    id: scroll

    required property ListView view

    animation: DeckMotion.follow
    instant: Motion.reduce
    active: view.visible && !view.moving
    onValueChanged: if (running) view.contentY = value

    // `mode` as ListView.positionViewAtIndex takes it (ListView.Center, ListView.Beginning).
    function scrollTo(index: int, mode: int) {
        const from = view.contentY
        view.forceLayout()
        view.positionViewAtIndex(index, mode)
        const to = view.contentY
        if (instant || !active || from === to)
            return
        view.contentY = from
        run(from, to)
    }
}
