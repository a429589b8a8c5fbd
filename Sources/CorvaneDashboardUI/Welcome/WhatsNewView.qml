pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The What's New sheet: the release's version and its notes, and "Got it", which records the
// running version as seen so the notes do not come back by themselves.
Rectangle {
    id: view

    required property OnboardingFeature onboarding
    // The release shown: its version and its notes (WhatsNewTexts.notes).
    required property string version
    required property WhatsNewNoteList notes
    property bool dark: Appearance.dashboardDark

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 2 * 28
    color: DashboardSurfaceStyle.windowColor(dark)
    radius: 14
    focus: true

    // "Got it" is the sheet's default action.
    Keys.onReturnPressed: onboarding.dismissWhatsNew()
    Keys.onEnterPressed: onboarding.dismissWhatsNew()

    ColumnLayout {
        id: column

        x: 28
        y: 28
        width: view.width - 2 * 28
        spacing: 16

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            Text {
                objectName: "whatsNewTitle"
                text: WhatsNewTexts.title(view.version)
                textFormat: Text.PlainText
                font.pixelSize: 22
                font.bold: true
                color: DashboardSurfaceStyle.textColor(view.dark, 0)
            }
            Text {
                text: qsTr("A quick look at what changed since your last update.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(view.dark, 1)
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            objectName: "notes"
            visible: noteRepeater.count > 0
            spacing: 8
            Layout.fillWidth: true

            Repeater {
                id: noteRepeater

                model: view.notes.notes

                delegate: Rectangle {
                    id: note

                    required property whatsNewNote modelData

                    implicitHeight: noteLine.implicitHeight + 2 * 12
                    radius: 14
                    color: Qt.rgba(0.5, 0.5, 0.5, 0.28 * 0.45)
                    Layout.fillWidth: true

                    RowLayout {
                        id: noteLine

                        x: 12
                        y: 12
                        width: note.width - 2 * 12
                        spacing: 12

                        Symbol {
                            name: note.modelData.symbol
                            size: 20
                            color: Appearance.deckAccent(view.dark)
                            Layout.preferredWidth: 32
                            Layout.alignment: Qt.AlignTop
                        }
                        ColumnLayout {
                            spacing: 2
                            Layout.fillWidth: true

                            Text {
                                text: note.modelData.title
                                textFormat: Text.PlainText
                                font: DashboardFonts.headline
                                color: DashboardSurfaceStyle.textColor(view.dark, 0)
                            }
                            Text {
                                objectName: "noteDetail"
                                text: note.modelData.detail
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font: DashboardFonts.callout
                                color: DashboardSurfaceStyle.textColor(view.dark, 1)
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Item { Layout.fillWidth: true }
            DashboardButton {
                objectName: "gotIt"
                text: qsTr("Got it")
                prominent: true
                dark: view.dark
                onClicked: view.onboarding.dismissWhatsNew()
            }
        }
    }
}
