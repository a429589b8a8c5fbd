import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// The block that opens every Dashboard page: a small capitals eyebrow over the page title and a
// one-sentence subtitle, with the page's actions beside the text, level with the bottom of the
// subtitle, when the whole row fits, and under the text when it does not. Texts as given.
Item {
    id: header

    property string eyebrow
    property string title
    property string subtitle
    property bool dark: Appearance.dashboardDark
    default property alias actions: actionRow.data

    readonly property real textIdealWidth: Math.max(eyebrowText.implicitWidth, titleText.implicitWidth,
                                                    subtitleText.implicitWidth)
    readonly property bool hasActions: actionRow.implicitWidth > 0
    readonly property real sideBySideWidth: textIdealWidth + (hasActions ? 24 + actionRow.implicitWidth : 0)
    // The first arrangement whose ideal width fits: side by side, else stacked.
    readonly property bool sideBySide: sideBySideWidth <= width

    implicitWidth: sideBySideWidth
    implicitHeight: sideBySide ? Math.max(textBlock.height, actionRow.height)
                               : textBlock.height + (hasActions ? 12 + actionRow.height : 0)

    Column {
        id: textBlock

        width: header.sideBySide && header.hasActions ? header.width - actionRow.width - 24 : header.width
        spacing: 6

        Text {
            id: eyebrowText
            objectName: "eyebrow"
            width: parent.width
            text: header.eyebrow
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            font.bold: true
            font.family: "monospace"
            font.letterSpacing: 1.2
            color: Appearance.deckAccent(header.dark)
            Accessible.ignored: true
        }
        Text {
            id: titleText
            objectName: "title"
            width: parent.width
            text: header.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 32
            font.bold: true
            font.letterSpacing: -0.8
            color: DashboardSurfaceStyle.textColor(header.dark, 0)
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            id: subtitleText
            objectName: "subtitle"
            width: parent.width
            text: header.subtitle
            textFormat: Text.PlainText
            // Grows to its full height; never cut short.
            wrapMode: Text.Wrap
            font: DashboardFonts.callout
            color: DashboardSurfaceStyle.textColor(header.dark, 1)
        }
    }

    Row {
        id: actionRow
        objectName: "actions"

        x: header.sideBySide ? header.width - width : 0
        y: header.sideBySide ? textBlock.height - height : textBlock.height + 12
        spacing: 8
    }
}
