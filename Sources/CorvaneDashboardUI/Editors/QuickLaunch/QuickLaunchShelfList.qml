pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI

// The applications pinned to the quick-launch shelf, one row each in the stored order: its
// icon, its name over its identifier (or "Not installed" in orange), open and unpin.
ColumnLayout {
    id: list

    required property QuickLaunchFeature quickLaunch
    property bool dark: Appearance.dashboardDark

    spacing: 2

    Repeater {
        objectName: "shelfRows"
        model: list.quickLaunch.state.quickLaunchApps

        RowLayout {
            id: shelfRow

            required property quickLaunchApp modelData
            readonly property string bundleID: modelData.bundleID
            // Looked up again each time the row is drawn anew; nothing watches the desktop.
            readonly property bool installed: list.quickLaunch.quickLaunchInstalled(modelData)
            readonly property string iconSource: AppIcons.source(bundleID)

            objectName: "shelfRow"
            spacing: 10
            Layout.fillWidth: true

            Item {
                implicitWidth: 24
                implicitHeight: 24
                Layout.alignment: Qt.AlignVCenter

                Image {
                    objectName: "appIcon"
                    anchors.fill: parent
                    visible: shelfRow.iconSource.length > 0
                    source: shelfRow.iconSource
                    sourceSize.width: 48
                    sourceSize.height: 48
                    fillMode: Image.PreserveAspectFit
                }
                Symbol {
                    objectName: "placeholderIcon"
                    anchors.centerIn: parent
                    visible: shelfRow.iconSource.length === 0
                    name: "app.dashed"
                    size: 18
                    color: DashboardSurfaceStyle.textColor(list.dark, 1)
                }
            }
            ColumnLayout {
                spacing: 1
                Layout.fillWidth: true

                Text {
                    objectName: "appName"
                    text: shelfRow.modelData.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: DashboardFonts.body
                    color: DashboardSurfaceStyle.textColor(list.dark, 0)
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "appDetail"
                    text: shelfRow.installed ? shelfRow.bundleID : qsTr("Not installed")
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: DashboardFonts.caption
                    color: shelfRow.installed ? DashboardSurfaceStyle.textColor(list.dark, 1)
                                              : Appearance.systemColor("orange", list.dark)
                    Layout.fillWidth: true
                }
            }
            EditorButton {
                objectName: "openApp"
                text: qsTr("Open")
                symbol: "arrow.up.right"
                iconOnly: true
                dark: list.dark
                onClicked: list.quickLaunch.launchQuickLaunch(shelfRow.bundleID)
            }
            EditorButton {
                objectName: "removeApp"
                text: qsTr("Remove")
                symbol: "trash"
                iconOnly: true
                destructive: true
                dark: list.dark
                onClicked: list.quickLaunch.removeQuickLaunch(shelfRow.bundleID)
            }
        }
    }
}
