import QtQuick
import Corvane.SharedUI

// Starts work only once the panel's resize has settled: `settled` fires 260 ms after each
// time this item (with its parent) appears, and not at all when it disappears first. Put it
// inside the view whose appearance counts.
Item {
    id: appear

    signal settled()

    Timer {
        id: wait
        interval: NotchMotion.settleDelay
        onTriggered: appear.settled()
    }

    onVisibleChanged: visible ? wait.restart() : wait.stop()
    Component.onCompleted: if (visible) wait.start()
}
