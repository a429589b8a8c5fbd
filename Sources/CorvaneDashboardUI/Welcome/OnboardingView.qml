pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The welcome sheet of a first start: what this computer gives the notch, row by row, each
// saying what is missing and how to fix it, and "Get started", which ends onboarding for good.
// The rows are read again each time Corvane becomes active while the sheet shows.
Rectangle {
    id: view

    required property OnboardingFeature onboarding
    /// The current location the location row offers to turn on.
    required property LocationFeature location
    property bool dark: Appearance.dashboardDark

    implicitWidth: 520
    implicitHeight: column.implicitHeight + 2 * 28
    color: DashboardSurfaceStyle.windowColor(dark)
    radius: 14
    focus: true

    Component.onCompleted: onboarding.checkReadiness()
    // "Get started" is the sheet's default action.
    Keys.onReturnPressed: onboarding.completeOnboarding()
    Keys.onEnterPressed: onboarding.completeOnboarding()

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
                objectName: "welcomeTitle"
                text: qsTr("Welcome to Corvane")
                textFormat: Text.PlainText
                font.pixelSize: 24
                font.bold: true
                color: DashboardSurfaceStyle.textColor(view.dark, 0)
            }
            Text {
                text: qsTr("A few things on this computer power the notch. Set up what you want — the rest can wait.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(view.dark, 1)
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            OnboardingModel {
                id: checks
                onboarding: view.onboarding.state
                location: view.location.state
            }
            Repeater {
                model: checks.rows

                delegate: OnboardingRow {
                    required property onboardingCheck modelData

                    objectName: "row_" + modelData.id
                    row: modelData
                    dark: view.dark
                    Layout.fillWidth: true
                    onEnable: view.location.switchCurrentLocation(true)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Item { Layout.fillWidth: true }
            DashboardButton {
                objectName: "getStarted"
                text: qsTr("Get started")
                prominent: true
                dark: view.dark
                onClicked: view.onboarding.completeOnboarding()
            }
        }
    }
}
