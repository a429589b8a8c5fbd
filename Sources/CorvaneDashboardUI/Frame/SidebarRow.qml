import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One page in the sidebar: its symbol and title, highlighted while it is the page shown.
// Choosing the page already shown changes nothing.
Rectangle {
    id: row

    required property DashboardNavigation navigation
    // The page's raw value ("Overview", "Studio", ...).
    required property string section
    property bool dark: Appearance.dashboardDark
    readonly property bool selected: navigation.section === section
    readonly property color accent: Appearance.deckAccent(dark)

    function choose() {
        navigation.section = section
    }

    objectName: "sidebarRow_" + section
    width: parent ? parent.width : 200
    height: 30
    radius: 7
    color: selected ? Qt.rgba(accent.r, accent.g, accent.b, 0.2)
                    : hover.hovered ? DashboardSurfaceStyle.separatorColor(dark) : "transparent"
    border.width: activeFocus ? 2 : 0
    border.color: accent
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: label.text
    Accessible.selected: selected
    Keys.onReturnPressed: choose()
    Keys.onEnterPressed: choose()
    Keys.onSpacePressed: choose()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        Symbol {
            name: row.navigation.sectionSymbol(row.section)
            size: 15
            color: row.selected ? row.accent : DashboardSurfaceStyle.textColor(row.dark, 1)
            Layout.preferredWidth: 18
        }
        Text {
            id: label
            objectName: "rowTitle"
            text: row.navigation.sectionTitle(row.section)
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(row.dark, 0)
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }

    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: row.choose()
    }
}
