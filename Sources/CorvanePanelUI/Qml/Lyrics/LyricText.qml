import QtQuick
import Corvane.PanelUI

// A lyric line: plain text, since lines come from an outside service.
Text {
    id: lyric

    textFormat: Text.PlainText
    color: "white"
    font.family: LyricsViewLogic.fontFamily("rounded")
}
