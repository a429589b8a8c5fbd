import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The sheet that edits one module's settings, 500 points wide: a header with the module's
// symbol, "Edit " and its title, and its description; a grouped form holding the module's one
// section; and "Done", which Return also presses and which first keeps what is typed in fields
// whose Save would store it. The typed drafts belong to the sheet and go with it; every
// setting belongs to the model.
Control {
    id: sheet

    /// A Module.ID; fixed for the life of the sheet.
    required property int module
    required property FeatureRegistry features
    property bool dark: Appearance.dashboardDark
    readonly property ModuleEditorDrafts drafts: ModuleEditorDrafts { }
    /// The section shown in the form; null for a module whose section is not there yet.
    readonly property Item section: form.item as Item
    readonly property color accent: Appearance.deckAccent(dark)
    /// The tallest the sheet may be, set by its host from the window; the form scrolls so the
    /// header and "Done" always show.
    property real maximumHeight: Infinity

    /// "Done" or Return: the host closes the sheet.
    signal done()

    // What is typed and not yet saved is kept, as its own Save would keep it, before the sheet goes.
    function finish() {
        drafts.commit()
        done()
    }

    width: 500
    implicitWidth: 500
    implicitHeight: column.implicitHeight + 48
    focus: true
    padding: 0
    // The section's controls write in the Dashboard's own inks.
    palette.text: DashboardSurfaceStyle.textColor(dark, 0)
    palette.windowText: DashboardSurfaceStyle.textColor(dark, 0)
    palette.buttonText: DashboardSurfaceStyle.textColor(dark, 0)

    Keys.onReturnPressed: sheet.finish()
    Keys.onEnterPressed: sheet.finish()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: DashboardSurfaceStyle.windowColor(sheet.dark)
        border.width: 1
        border.color: DashboardSurfaceStyle.separatorColor(sheet.dark)
    }

    ColumnLayout {
        id: column

        x: 24
        y: 24
        width: parent.width - 48
        spacing: 18

        RowLayout {
            id: header
            objectName: "header"
            spacing: 12
            Layout.fillWidth: true

            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 13
                color: Qt.rgba(sheet.accent.r, sheet.accent.g, sheet.accent.b, 0.1)

                Symbol {
                    objectName: "headerSymbol"
                    anchors.centerIn: parent
                    name: ModuleEditorSections.symbol(sheet.module)
                    size: 20
                    color: sheet.accent
                }
            }
            ColumnLayout {
                spacing: 3
                Layout.fillWidth: true

                Text {
                    objectName: "heading"
                    text: ModuleEditorSections.heading(sheet.module)
                    textFormat: Text.PlainText
                    font.pixelSize: 17
                    font.bold: true
                    color: DashboardSurfaceStyle.textColor(sheet.dark, 0)
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "description"
                    text: ModuleEditorSections.description(sheet.module)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: DashboardFonts.body
                    color: DashboardSurfaceStyle.textColor(sheet.dark, 1)
                    Layout.fillWidth: true
                }
            }
        }

        Rectangle {
            id: formSurface

            objectName: "form"
            readonly property real maxHeight: ModuleEditorSections.formMaxHeight(sheet.module)
            readonly property real contentHeight: sheet.section ? sheet.section.implicitHeight + 24 : 0
            readonly property real wantedHeight: maxHeight > 0 ? Math.min(maxHeight, contentHeight) : contentHeight
            // What the window leaves once the header, "Done", the spacing and the margins are in.
            readonly property real roomLeft: sheet.maximumHeight - header.implicitHeight - doneRow.implicitHeight
                                             - 2 * column.spacing - 48

            visible: form.item !== null
            radius: 10
            color: DashboardSurfaceStyle.fillColor(sheet.dark)
            border.width: 1
            border.color: DashboardSurfaceStyle.separatorColor(sheet.dark)
            implicitHeight: Math.max(0, Math.min(wantedHeight, roomLeft))
            Layout.fillWidth: true

            Flickable {
                objectName: "formScroller"
                anchors.fill: parent
                anchors.margins: 12
                clip: formSurface.implicitHeight < formSurface.contentHeight
                interactive: contentHeight > height
                contentHeight: sheet.section ? sheet.section.implicitHeight : 0
                boundsBehavior: Flickable.StopAtBounds

                Loader {
                    id: form
                    width: parent.width
                }
            }
        }

        RowLayout {
            id: doneRow
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            DashboardButton {
                objectName: "doneButton"
                text: qsTr("Done")
                prominent: true
                dark: sheet.dark
                onClicked: sheet.finish()
            }
        }
    }

    Component.onCompleted: {
        const source = ModuleEditorSections.source(module)
        if (source.toString().length > 0)
            form.setSource(source, ModuleEditorSections.initialProperties(module, features, drafts))
    }
}
