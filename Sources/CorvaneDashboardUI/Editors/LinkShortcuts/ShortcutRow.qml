import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// One saved link: its site icon (which opens it), its own title over its address, the group
// it is in, and open, copy and remove.
RowLayout {
    id: row

    required property string link
    required property LinkShortcutsFeature linkShortcuts
    required property LinkEditorFigures figures
    property bool dark: Appearance.dashboardDark

    spacing: 8

    AbstractButton {
        objectName: "faviconButton"
        implicitWidth: 16
        implicitHeight: 16
        hoverEnabled: true
        Accessible.name: qsTr("Open")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Open")
        ToolTip.delay: 600
        onClicked: row.linkShortcuts.openShortcut(row.link)

        // The favicon inside the content is named so the row can show its loading state.
        // qmllint disable deferred-property-id
        contentItem: Item {
            Image {
                id: favicon
                anchors.fill: parent
                source: ModuleEditorTexts.favicon(row.link)
                sourceSize.width: 16
                sourceSize.height: 16
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            Symbol {
                anchors.centerIn: parent
                visible: favicon.status !== Image.Ready
                name: "globe"
                size: 14
                color: DashboardSurfaceStyle.textColor(row.dark, 1)
            }
        }
    }

    ColumnLayout {
        spacing: 1
        Layout.fillWidth: true

        TextField {
            objectName: "linkTitle"
            placeholderText: ModuleEditorTexts.linkName(row.link)
            text: row.figures.title(row.link)
            Layout.fillWidth: true
            onTextEdited: row.linkShortcuts.renameShortcut(row.link, text)
        }
        Text {
            objectName: "linkAddress"
            text: ModuleEditorTexts.linkAddress(row.link)
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(row.dark, 1)
            Layout.fillWidth: true
        }
    }

    SettingsChoicePopover {
        objectName: "groupChooser"
        title: qsTr("Group")
        symbol: "folder"
        options: row.figures.groupOptions
        selection: { row.figures.groupOptions; return row.figures.groupID(row.link) }
        ToolTip.visible: hovered
        ToolTip.text: { row.figures.groupOptions; return row.figures.groupTip(row.link) }
        ToolTip.delay: 600
        onPicked: value => row.linkShortcuts.setShortcutGroup(row.link, value)
    }
    EditorButton {
        objectName: "openLink"
        text: qsTr("Open")
        symbol: "arrow.up.forward.app"
        iconOnly: true
        dark: row.dark
        onClicked: row.linkShortcuts.openShortcut(row.link)
    }
    EditorButton {
        objectName: "copyLink"
        text: qsTr("Copy link")
        symbol: "doc.on.doc"
        iconOnly: true
        dark: row.dark
        onClicked: row.linkShortcuts.copyShortcut(row.link)
    }
    EditorButton {
        objectName: "removeLink"
        text: qsTr("Remove")
        symbol: "xmark"
        iconOnly: true
        destructive: true
        dark: row.dark
        onClicked: row.linkShortcuts.removeShortcut(row.link)
    }
}
