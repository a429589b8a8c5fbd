import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.PanelUI

// One feedback source's last seven days: counts, and up to `commentLines` lines of the latest
// comment. A tap opens the source's console.
CardPressStyle {
    id: row

    // { source, symbol, countsText, crashy, comment }
    property storeVitalsFeedback feedback
    property int commentLines: 0
    signal open()

    readonly property color countColor: feedback.crashy ? Appearance.systemColor("orange", true) : Qt.rgba(1, 1, 1, 0.55)

    pressed: area.pressed && area.containsMouse
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: feedback.source + ", " + feedback.countsText
    Accessible.description: qsTr("Opens the console")
    Accessible.onPressAction: row.open()

    Column {
        id: column
        width: parent.width
        spacing: 2
        // One line: where the row is narrow the source and the counts give way, each cut with
        // an ellipsis, while the symbol and "7 days" stay whole.
        RowLayout {
            width: parent.width
            spacing: 4
            Symbol {
                name: row.feedback.symbol
                size: 8
                color: "white"
                Accessible.ignored: true
                Layout.alignment: Qt.AlignVCenter
            }
            Text {
                objectName: "feedbackSource"
                text: row.feedback.source
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 8
                font.weight: Font.DemiBold
                color: "white"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                // Whole pixels: the layout rounds, and a width a fraction short cuts the text.
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.maximumWidth: Math.ceil(implicitWidth)
            }
            Text {
                id: counts
                objectName: "feedbackCounts"
                text: row.feedback.countsText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 8
                color: row.countColor
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                // Whole pixels: the layout rounds, and a width a fraction short cuts the text.
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.maximumWidth: Math.ceil(implicitWidth)
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: 0
            }
            Text {
                objectName: "feedbackDays"
                text: qsTr("7 days")
                textFormat: Text.PlainText
                font.pixelSize: 8
                color: Qt.rgba(1, 1, 1, 0.35)
            }
        }
        Text {
            objectName: "feedbackComment"
            width: parent.width
            visible: row.commentLines > 0 && row.feedback.comment.length > 0
            text: "\u201C" + row.feedback.comment + "\u201D"
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: Math.max(1, row.commentLines)
            elide: Text.ElideRight
            font.pixelSize: 8
            color: Qt.rgba(1, 1, 1, 0.65)
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.open()
    }
    ToolTip.visible: area.containsMouse && feedback.comment.length > 0
    ToolTip.text: feedback.comment
}
