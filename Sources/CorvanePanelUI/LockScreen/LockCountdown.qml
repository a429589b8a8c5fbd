import QtQuick
import Corvane.PanelUI

// The time left until the next prayer, ticking every second while shown; 0:00 once passed.
Text {
    id: countdown

    property date target
    property QtObject source: null

    CardClock {
        id: tick
        objectName: "lockCountdownTick"
        period: 1
        running: countdown.visible
        source: countdown.source
    }

    text: LockScreenLogic.countdownText(LockScreenLogic.secondsUntil(target, tick.now))
    textFormat: Text.PlainText
    font.pixelSize: 10
    font.weight: Font.DemiBold
    color: "white"
}
