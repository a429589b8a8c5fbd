import QtQuick
import QtQuick.Controls

// A tooltip for texts that come from a playlist: always plain text, so a channel name can
// never be read as markup (and never make the view load what such markup names).
ToolTip {
    id: tip

    delay: 600
    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: tip.font
        color: tip.palette.toolTipText
    }
}
