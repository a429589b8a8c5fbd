import QtQuick
import QtQuick.Layouts
import Corvane.DashboardUI

// The heading of one section of the Overview: the title and a one-line subtitle, then a divider.
ColumnLayout {
    id: label

    property string title
    property string subtitle
    property bool dark: false

    spacing: 20

    RowLayout {
        spacing: 8
        Layout.topMargin: 4
        Layout.fillWidth: true

        Text {
            objectName: "sectionTitle"
            text: label.title
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(label.dark, 0)
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.alignment: Qt.AlignBaseline
        }
        Text {
            objectName: "sectionSubtitle"
            text: label.subtitle
            textFormat: Text.PlainText
            font: DashboardFonts.subheadline
            color: DashboardSurfaceStyle.textColor(label.dark, 1)
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.alignment: Qt.AlignBaseline
            Layout.fillWidth: true
            Layout.rightMargin: 8
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: DashboardSurfaceStyle.separatorColor(label.dark)
        opacity: 0.6
    }
}
