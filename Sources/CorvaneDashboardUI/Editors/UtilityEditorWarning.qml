import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A warning of a section: its symbol before the sentence, both in orange.
RowLayout {
    id: warning

    property alias text: sentence.text
    property string symbol: "exclamationmark.triangle.fill"
    property bool dark: Appearance.dashboardDark

    spacing: 6
    Layout.fillWidth: true

    Symbol {
        name: warning.symbol
        size: 13
        color: Appearance.systemColor("orange", warning.dark)
        Layout.alignment: Qt.AlignTop
    }
    Text {
        id: sentence

        objectName: "warningText"
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.callout
        color: Appearance.systemColor("orange", warning.dark)
        Layout.fillWidth: true
    }
}
