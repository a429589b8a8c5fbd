import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// A book's cover from the web, filling its tile; the closed-book tile while it loads, when it
// cannot be loaded and when there is no cover.
Item {
    id: cover

    /// The cover's address; empty without one.
    property url address
    property real placeholderSize: 11
    property bool dark: Appearance.dashboardDark

    Rectangle {
        objectName: "coverPlaceholder"
        anchors.fill: parent
        radius: 4
        visible: image.status !== Image.Ready
        color: Qt.rgba(0.5, 0.5, 0.5, 0.5 * 0.35)

        Symbol {
            anchors.centerIn: parent
            name: "book.closed.fill"
            size: cover.placeholderSize
            color: DashboardSurfaceStyle.textColor(cover.dark, 1)
        }
    }
    Image {
        id: image

        anchors.fill: parent
        source: BooksEditorTexts.coverSource(cover.address)
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: cover.width
        sourceSize.height: cover.height
        visible: status === Image.Ready
        clip: true
    }
}
