import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The end the token-connected sections share: the model's status sentence, only when there
// is one, and "Refresh now", offered while connected and not busy.
ColumnLayout {
    id: footer

    property string status
    property bool refreshEnabled: false
    property bool dark: Appearance.dashboardDark

    signal refreshRequested()

    spacing: 10
    Layout.fillWidth: true

    RowLayout {
        objectName: "statusRow"
        readonly property string value: footer.status

        visible: footer.status.length > 0
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("Status")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(footer.dark, 0)
            Layout.alignment: Qt.AlignTop
        }
        // The model's sentence, as it wrote it.
        Text {
            objectName: "statusText"
            text: footer.status
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(footer.dark, 1)
            Layout.fillWidth: true
        }
    }
    EditorButton {
        objectName: "refreshNow"
        text: qsTr("Refresh now")
        symbol: "arrow.clockwise"
        enabled: footer.refreshEnabled
        dark: footer.dark
        onClicked: footer.refreshRequested()
    }
}
