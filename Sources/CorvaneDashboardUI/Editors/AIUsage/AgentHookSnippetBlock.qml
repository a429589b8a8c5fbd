import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One snippet to paste into an assistant's settings: its title with Copy, and the text as it
// stands, never wrapped, scrolling sideways; Copy always takes the whole text.
ColumnLayout {
    id: block

    property string title
    property string text
    property bool dark: Appearance.dashboardDark
    readonly property alias textArea: snippet

    spacing: 4

    RowLayout {
        Layout.fillWidth: true

        Text {
            objectName: "snippetTitle"
            text: block.title
            textFormat: Text.PlainText
            font.pixelSize: DashboardFonts.caption.pixelSize
            font.weight: Font.DemiBold
            color: DashboardSurfaceStyle.textColor(block.dark, 0)
            Layout.alignment: Qt.AlignVCenter
        }
        Item { Layout.fillWidth: true }
        DashboardButton {
            objectName: "copySnippetButton"
            text: qsTr("Copy")
            symbol: "doc.on.doc"
            dark: block.dark
            padding: 4
            leftPadding: 8
            rightPadding: 8
            Layout.alignment: Qt.AlignVCenter
            onClicked: AgentHookSettingsTexts.copySnippet(block.text)
        }
    }
    Rectangle {
        objectName: "snippetBox"
        radius: 8
        color: AgentHookSettingsTexts.snippetFill(block.dark)
        implicitHeight: scroller.implicitHeight
        clip: true
        Layout.fillWidth: true

        ScrollView {
            id: scroller

            anchors.fill: parent
            contentWidth: snippet.implicitWidth
            contentHeight: snippet.implicitHeight
            implicitHeight: snippet.implicitHeight + (ScrollBar.horizontal.visible ? ScrollBar.horizontal.height : 0)
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOn
            ScrollBar.vertical.policy: ScrollBar.AlwaysOff

            TextEdit {
                id: snippet

                objectName: "snippetText"
                text: block.text
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.NoWrap
                readOnly: true
                selectByMouse: true
                padding: 8
                font.family: "monospace"
                font.pixelSize: DashboardFonts.caption.pixelSize
                color: DashboardSurfaceStyle.textColor(block.dark, 0)
                selectionColor: Appearance.deckAccent(block.dark)
            }
        }
    }
}
