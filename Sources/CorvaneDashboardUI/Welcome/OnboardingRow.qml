import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One row of the welcome sheet: the tinted symbol, the title over the detail (and, when the
// thing is missing, how to fix it), and at the trailing end a green mark, the "Enable" button
// or what is missing.
Rectangle {
    id: rowItem

    required property onboardingCheck row
    property bool dark: Appearance.dashboardDark

    signal enable()

    implicitHeight: line.implicitHeight + 2 * 12
    radius: 18
    color: Qt.rgba(0.5, 0.5, 0.5, 0.28 * 0.45)
    Accessible.role: Accessible.Grouping
    Accessible.name: rowItem.row.title

    RowLayout {
        id: line

        x: 12
        y: 12
        width: rowItem.width - 2 * 12
        spacing: 12

        Symbol {
            name: rowItem.row.symbol
            size: 20
            color: rowItem.row.tint
            Accessible.ignored: true
            Layout.preferredWidth: 32
            Layout.alignment: Qt.AlignVCenter
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: rowItem.row.title
                textFormat: Text.PlainText
                font: DashboardFonts.headline
                color: DashboardSurfaceStyle.textColor(rowItem.dark, 0)
            }
            Text {
                text: rowItem.row.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.callout
                color: DashboardSurfaceStyle.textColor(rowItem.dark, 1)
                Layout.fillWidth: true
            }
            Text {
                objectName: "fix"
                visible: rowItem.row.status === OnboardingStatus.Missing
                text: rowItem.row.fix
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.caption
                color: "#FF9F0A"
                Layout.fillWidth: true
            }
        }
        RowLayout {
            objectName: "ready"
            visible: rowItem.row.status === OnboardingStatus.Ready
            spacing: 4
            Layout.leftMargin: 8

            Symbol {
                name: "checkmark.circle.fill"
                size: DashboardFonts.callout.pixelSize
                color: "#30D158"
            }
            Text {
                objectName: "readyText"
                text: rowItem.row.statusText
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.callout.pixelSize
                font.bold: true
                color: DashboardSurfaceStyle.textColor(rowItem.dark, 0)
            }
        }
        DashboardButton {
            objectName: "enableButton"
            visible: rowItem.row.status === OnboardingStatus.Enable
            text: rowItem.row.statusText
            dark: rowItem.dark
            Layout.leftMargin: 8
            onClicked: rowItem.enable()
        }
        Text {
            objectName: "missingText"
            visible: rowItem.row.status === OnboardingStatus.Missing
            text: rowItem.row.statusText
            textFormat: Text.PlainText
            font: DashboardFonts.callout
            color: "#FF9F0A"
            Layout.leftMargin: 8
        }
    }
}
