import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Models

// One book of the shelf: a click on its top line makes it the active book (outlined in the
// accent, with a check mark); its progress bar; the page and page-count steppers; "Remove".
Rectangle {
    id: row

    required property readingBook book
    property bool active: false
    property color accent: Appearance.deckAccent(dark)
    property bool dark: Appearance.dashboardDark
    readonly property double progress: BooksEditorTexts.progress(book)

    signal chosen()
    signal removeRequested()
    signal pageEdited(int page)
    signal totalEdited(int total)

    implicitHeight: content.implicitHeight + 16
    radius: 10
    color: Qt.rgba(0.5, 0.5, 0.5, active ? 0.2 : 0.1)
    border.width: 1
    border.color: active ? Qt.rgba(accent.r, accent.g, accent.b, 0.35) : "transparent"

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Item {
                implicitHeight: topLine.implicitHeight
                Layout.fillWidth: true

                RowLayout {
                    id: topLine

                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: 8

                    BooksCover {
                        address: row.book.coverURL ?? ""
                        implicitWidth: 28
                        implicitHeight: 38
                        dark: row.dark
                    }
                    ColumnLayout {
                        spacing: 1
                        Layout.fillWidth: true

                        RowLayout {
                            spacing: 4
                            Layout.fillWidth: true

                            Symbol {
                                objectName: "activeMark"
                                visible: row.active
                                name: "checkmark.circle.fill"
                                size: 8
                                color: row.accent
                            }
                            Text {
                                objectName: "bookTitle"
                                text: row.book.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.family: DashboardFonts.callout.family
                                font.pixelSize: DashboardFonts.callout.pixelSize
                                font.weight: Font.Medium
                                color: DashboardSurfaceStyle.textColor(row.dark, 0)
                                Layout.fillWidth: true
                            }
                        }
                        Text {
                            objectName: "bookDetail"
                            text: BooksEditorTexts.bookDetail(row.book)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: DashboardFonts.caption
                            color: DashboardSurfaceStyle.textColor(row.dark, 1)
                            Layout.fillWidth: true
                        }
                    }
                }
                MouseArea {
                    objectName: "chooseBook"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: row.chosen()
                }
            }
            EditorButton {
                objectName: "removeBook"
                text: qsTr("Remove")
                symbol: "trash"
                iconOnly: true
                destructive: true
                tip: qsTr("Remove from shelf")
                dark: row.dark
                onClicked: row.removeRequested()
            }
        }
        ProgressBar {
            objectName: "bookProgress"
            visible: row.progress >= 0
            from: 0
            to: 1
            value: Math.max(row.progress, 0)
            palette.highlight: row.active ? row.accent : DashboardSurfaceStyle.textColor(row.dark, 1)
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 12

            Text {
                objectName: "pageLabel"
                text: BooksEditorTexts.pageLabel(row.book)
                textFormat: Text.PlainText
                font: DashboardFonts.caption
                color: DashboardSurfaceStyle.textColor(row.dark, 0)
            }
            SpinBox {
                objectName: "pageStepper"
                from: 0
                to: BooksEditorTexts.pageLimit(row.book)
                stepSize: 1
                value: row.book.currentPage
                editable: true
                font: DashboardFonts.caption
                onValueModified: row.pageEdited(value)
            }
            Text {
                objectName: "totalLabel"
                text: BooksEditorTexts.totalLabel(row.book)
                textFormat: Text.PlainText
                font: DashboardFonts.caption
                color: DashboardSurfaceStyle.textColor(row.dark, 0)
            }
            SpinBox {
                objectName: "totalStepper"
                from: 0
                to: 5000
                stepSize: 10
                value: row.book.totalPages
                editable: true
                font: DashboardFonts.caption
                onValueModified: row.totalEdited(value)
            }
        }
    }
}
