pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// How far a chip or row of the layout editor is drawn from its laid-out place while it glides
// there on the drop's spring (see LayoutEditorGlide); nothing at rest.
Translate {
    id: offset

    required property LayoutEditorGlide glide
    // Off while the item is hidden: it then stands at its place and no frame is drawn for it.
    property bool active: true
    readonly property bool gliding: offset.followX.running || offset.followY.running

    // Starts (dx, dy) away and glides back to the laid-out place.
    function glideBy(dx: real, dy: real) {
        offset.followX.run(dx, 0)
        offset.followY.run(dy, 0)
    }

    x: offset.followX.value
    y: offset.followY.value

    readonly property DeckFollower followX: DeckFollower {
        target: 0
        animation: offset.glide.animation
        active: offset.active
    }
    readonly property DeckFollower followY: DeckFollower {
        target: 0
        animation: offset.glide.animation
        active: offset.active
    }
}
