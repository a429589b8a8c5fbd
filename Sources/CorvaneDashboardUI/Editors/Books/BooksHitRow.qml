import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Models

// One hit of the book search: its cover, title and author with its page count, and "Add",
// disabled while the book is already on the shelf.
Rectangle {
    id: row

    required property bookResult hit
    property bool shelved: false
    property color accent: Appearance.deckAccent(dark)
    property bool dark: Appearance.dashboardDark

    signal addRequested()

    implicitHeight: content.implicitHeight + 12
    radius: 8
    color: Qt.rgba(0.5, 0.5, 0.5, 0.15)

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 6
        spacing: 8

        BooksCover {
            address: row.hit.coverURL ?? ""
            implicitWidth: 26
            implicitHeight: 36
            placeholderSize: 10
            dark: row.dark
        }
        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true

            Text {
                objectName: "hitTitle"
                text: row.hit.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: DashboardFonts.callout.family
                font.pixelSize: DashboardFonts.callout.pixelSize
                font.weight: Font.Medium
                color: DashboardSurfaceStyle.textColor(row.dark, 0)
                Layout.fillWidth: true
            }
            Text {
                objectName: "hitDetail"
                text: BooksEditorTexts.hitDetail(row.hit)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: DashboardFonts.caption
                color: DashboardSurfaceStyle.textColor(row.dark, 1)
                Layout.fillWidth: true
            }
        }
        DashboardButton {
            objectName: "addHit"
            text: qsTr("Add")
            symbol: "plus"
            accent: row.accent
            enabled: !row.shelved
            dark: row.dark
            onClicked: row.addRequested()
        }
    }
}
