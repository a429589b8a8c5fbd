import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A titled settings section on the Dashboard surface: an optional heading (the title, with a
// line of explanation under it) 14 points above the section's body, inset by the card padding.
// Texts are shown as given; callers translate them.
Item {
    id: section

    // Empty: no heading block, and no subtitle either.
    property string title
    // Empty: no explanation line.
    property string subtitle
    property bool dark: Appearance.dashboardDark
    default property alias content: body.data
    readonly property alias body: body

    implicitWidth: column.implicitWidth + 2 * DashboardMetrics.cardPadding
    implicitHeight: column.implicitHeight + 2 * DashboardMetrics.cardPadding

    DashboardSurface {
        anchors.fill: parent
        dark: section.dark
    }

    ColumnLayout {
        id: column

        x: DashboardMetrics.cardPadding
        y: DashboardMetrics.cardPadding
        width: section.width - 2 * DashboardMetrics.cardPadding
        spacing: 14

        ColumnLayout {
            objectName: "heading"
            visible: section.title.length > 0
            spacing: 3
            Layout.fillWidth: true

            Text {
                objectName: "headingTitle"
                text: section.title
                textFormat: Text.PlainText
                font: DashboardFonts.headline
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "headingSubtitle"
                visible: section.subtitle.length > 0
                text: section.subtitle
                textFormat: Text.PlainText
                font: DashboardFonts.caption
                color: DashboardSurfaceStyle.textColor(section.dark, 1)
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            id: body
            objectName: "body"
            spacing: 8
            Layout.fillWidth: true
        }
    }
}
