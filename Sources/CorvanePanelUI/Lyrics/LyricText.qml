import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// A lyric line of the band: plain text, since lines come from an outside service. A new line
// eases in over 0.22 s, at once under reduce motion.
Text {
    id: lyric

    textFormat: Text.PlainText
    color: "white"
    font.family: LyricsViewLogic.fontFamily("rounded")

    onTextChanged: if (visible && !Motion.reduce) easeIn.restart()

    NumberAnimation {
        id: easeIn
        target: lyric
        property: "opacity"
        from: 0.25
        to: 1
        duration: 220
        easing.type: Easing.InOutQuad
    }
}
