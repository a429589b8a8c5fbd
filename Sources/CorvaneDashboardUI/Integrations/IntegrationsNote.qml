import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A warning line of the Integrations page: a symbol and its sentence in the caption font,
// orange.
RowLayout {
    id: note

    property string text
    property string symbol: "exclamationmark.triangle.fill"
    property bool dark: Appearance.dashboardDark

    spacing: 6

    Symbol {
        name: note.symbol
        size: 12
        color: Appearance.systemColor("orange", note.dark)
        Layout.alignment: Qt.AlignTop
    }
    Text {
        objectName: "noteText"
        text: note.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: Appearance.systemColor("orange", note.dark)
        Layout.fillWidth: true
    }
}
