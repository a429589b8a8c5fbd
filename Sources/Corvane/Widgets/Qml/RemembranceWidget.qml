import QtQuick
import Corvane.DesktopWidgets

// A remembrance text on black: the Arabic (right to left, shrinking to fit in two lines),
// its transliteration in the accent colour, its meaning above the small size, and its source.
// The whole widget opens Corvane.
WidgetCard {
    id: root

    required property RemembranceWidgetState remembrance

    widget: remembrance
    link: "corvane://open"
    color: "black"

    Column {
        id: lines

        anchors.centerIn: parent
        width: parent.width - 2 * root.margin
        spacing: root.remembrance.spacing

        Text {
            id: arabic
            objectName: "arabic"
            width: parent.width
            text: root.remembrance.arabic
            textFormat: Text.PlainText
            font.family: root.remembrance.arabicFamily
            // Shrinks to fit the room the other lines leave, in at most two lines.
            font.pixelSize: root.remembrance.fittedArabicSize(root.remembrance.arabic, root.remembrance.arabicFamily, lines.width,
                Math.max(0, root.height - 2 * root.margin - transliteration.height
                            - (meaning.visible ? meaning.height + lines.spacing : 0)
                            - (source.visible ? source.height + lines.spacing : 0) - lines.spacing))
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 1 + root.remembrance.arabicLineSpacing / root.remembrance.arabicSize
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: true
            color: "white"
            Accessible.name: root.remembrance.transliteration
        }
        Text {
            id: transliteration
            objectName: "transliteration"
            width: parent.width
            text: root.remembrance.transliteration
            textFormat: Text.PlainText
            font.pixelSize: root.remembrance.transliterationSize
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(root.remembrance.transliterationSize * 0.8)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: Qt.rgba(0.1, 0.86, 1.0, 1)
        }
        Text {
            id: meaning
            objectName: "meaning"
            width: parent.width
            visible: root.remembrance.showsMeaning
            text: root.remembrance.meaning
            textFormat: Text.PlainText
            font.pixelSize: 11
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: Qt.rgba(1, 1, 1, 0.68)
        }
        Text {
            id: source
            objectName: "source"
            width: parent.width
            visible: root.remembrance.source.length > 0
            text: root.remembrance.source
            textFormat: Text.PlainText
            font.pixelSize: 9
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
}
