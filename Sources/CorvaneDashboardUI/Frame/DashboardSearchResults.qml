pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The hits of the settings search, best first: each row opens where its setting lives. With no
// hit, a placeholder names the text searched for.
Item {
    id: results

    required property DashboardSearchHits hits
    // The text searched for, as the placeholder names it.
    required property string query
    property bool dark: Appearance.dashboardDark
    readonly property alias list: list

    signal open(int row)

    Column {
        objectName: "noResults"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        visible: results.hits.count === 0
        spacing: 8

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "magnifyingglass"
            size: 36
            color: DashboardSurfaceStyle.textColor(results.dark, 1)
        }
        Text {
            objectName: "noResultsTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No Results for “%1”").arg(results.query)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 17
            font.bold: true
            color: DashboardSurfaceStyle.textColor(results.dark, 0)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Check the spelling or try a new search.")
            wrapMode: Text.Wrap
            font: DashboardFonts.callout
            color: DashboardSurfaceStyle.textColor(results.dark, 1)
        }
    }

    // What the rows read of the list, within the file's own scope.
    QtObject {
        id: rows

        readonly property bool dark: results.dark

        function open(row: int): void {
            results.open(row)
        }
    }

    ListView {
        id: list

        objectName: "hitList"
        anchors.fill: parent
        anchors.margins: 20
        visible: results.hits.count > 0
        model: results.hits
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            id: hitRow

            required property int index
            required property string title
            required property string location
            required property string symbol

            width: ListView.view.width
            height: content.implicitHeight + 16
            radius: 8
            color: hover.hovered ? DashboardSurfaceStyle.separatorColor(rows.dark) : DashboardSurfaceStyle.fillColor(rows.dark)
            Accessible.role: Accessible.Button
            Accessible.name: title
            Accessible.description: qsTr("Opens %1").arg(location)

            RowLayout {
                id: content

                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 12

                Rectangle {
                    id: frame
                    readonly property color accent: Appearance.deckAccent(rows.dark)

                    implicitWidth: 28
                    implicitHeight: 28
                    radius: 7
                    color: Qt.rgba(accent.r, accent.g, accent.b, 0.1)
                    Accessible.ignored: true

                    Symbol {
                        anchors.centerIn: parent
                        name: hitRow.symbol
                        size: 14
                        color: frame.accent
                    }
                }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true

                    Text {
                        objectName: "hitTitle"
                        text: hitRow.title
                        textFormat: Text.PlainText
                        font: DashboardFonts.body
                        color: DashboardSurfaceStyle.textColor(rows.dark, 0)
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: "hitLocation"
                        text: hitRow.location
                        textFormat: Text.PlainText
                        font: DashboardFonts.caption
                        color: DashboardSurfaceStyle.textColor(rows.dark, 1)
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
                Symbol {
                    name: "chevron.right"
                    size: 10
                    color: DashboardSurfaceStyle.textColor(rows.dark, 2)
                }
            }

            HoverHandler {
                id: hover
            }
            TapHandler {
                onTapped: rows.open(hitRow.index)
            }
        }
    }
}
