import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The notice of a newer release across the top of the Dashboard's pages: the version and its
// notes, "Download" (opens the release page; the notice stays) and "Later" (clears it until the
// next check finds one). Without a notice it takes no space.
ColumnLayout {
    id: banner

    required property UpdatesFeature updates
    property bool dark: Appearance.dashboardDark
    readonly property UpdateBannerFigures figures: UpdateBannerFigures { state: banner.updates.state }
    readonly property color blue: Appearance.systemColor("blue", dark)

    visible: figures.shown
    spacing: 0

    Rectangle {
        color: Qt.rgba(banner.blue.r, banner.blue.g, banner.blue.b, 0.12)
        implicitHeight: line.implicitHeight + 24
        Layout.fillWidth: true

        RowLayout {
            id: line

            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 14

            Symbol {
                name: "arrow.down.circle.fill"
                size: DashboardFonts.title3.pixelSize + 4
                color: banner.blue
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Layout.minimumWidth: 6

                Text {
                    objectName: "headline"
                    text: banner.figures.headline
                    textFormat: Text.PlainText
                    font: DashboardFonts.headline
                    color: DashboardSurfaceStyle.textColor(banner.dark, 0)
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "notes"
                    visible: text.length > 0
                    text: banner.figures.notes
                    textFormat: Text.PlainText
                    font: DashboardFonts.caption
                    color: DashboardSurfaceStyle.textColor(banner.dark, 1)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            DashboardButton {
                objectName: "downloadButton"
                text: qsTr("Download")
                symbol: "arrow.down.circle"
                prominent: true
                accent: banner.blue
                dark: banner.dark
                onClicked: banner.updates.openAppUpdate()
            }
            DashboardButton {
                objectName: "laterButton"
                text: qsTr("Later")
                dark: banner.dark
                onClicked: banner.updates.dismissUpdate()
            }
        }
    }
    Rectangle {
        implicitHeight: 1
        color: DashboardSurfaceStyle.separatorColor(banner.dark)
        Layout.fillWidth: true
    }
}
