import QtQuick

// A column title of the league table: 7-point medium monospaced text in the tertiary style,
// right-aligned in its column.
Text {
    textFormat: Text.PlainText
    font.family: "monospace"
    font.pixelSize: 7
    font.weight: Font.Medium
    color: Qt.rgba(1, 1, 1, 0.35)
    horizontalAlignment: Text.AlignRight
}
