import QtQuick
import Corvane.SharedUI

// Makes any content a button: a tap runs `tapped` at once and dips the content in scale and
// opacity for 140 ms. Every tap schedules its own reset, none is cancelled, so the pulse ends
// 140 ms after the first of quick taps and later resets change nothing.
DeckPress {
    id: pulse

    signal tapped()

    // True while the pulse shows.
    property bool pulsing: false
    // Makes one reset: an object with a `triggered` signal that fires once, 140 ms on.
    property Component resetDelay: Component {
        Timer {
            interval: 140
            running: true
        }
    }

    function tap() {
        pulsing = true
        const reset = resetDelay.createObject(pulse)
        reset.triggered.connect(() => {
            pulse.pulsing = false
            reset.destroy()
        })
        tapped()
    }

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    pressed: pulsing
    opacity: mix(1.0, 0.78)

    Accessible.role: Accessible.Button
    Accessible.onPressAction: pulse.tap()

    TapHandler {
        onTapped: pulse.tap()
    }
}
