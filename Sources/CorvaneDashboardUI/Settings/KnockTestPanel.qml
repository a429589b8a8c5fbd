pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The live knock test: a button that starts and stops it and, while it runs, a box saying what
// was last detected with one lit dot per knock. Hidden or gone, it ends the test.
ColumnLayout {
    id: panel

    required property KnockFeature knock
    property bool dark: Appearance.dashboardDark
    readonly property alias logic: logic

    spacing: 8

    KnockTestPanelLogic {
        id: logic
        knock: panel.knock
    }

    onVisibleChanged: {
        if (!visible)
            logic.stop()
    }

    DashboardButton {
        objectName: "testButton"
        text: logic.buttonTitle
        symbol: logic.buttonSymbol
        dark: panel.dark
        onClicked: logic.toggle()
    }

    Rectangle {
        objectName: "testBox"
        visible: logic.active
        radius: 8
        color: DashboardSurfaceStyle.windowColor(panel.dark)
        implicitHeight: box.implicitHeight + 20
        Layout.fillWidth: true

        ColumnLayout {
            id: box

            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6

            Text {
                objectName: "testStatus"
                text: logic.statusText
                textFormat: Text.PlainText
                font: DashboardFonts.callout
                color: DashboardSurfaceStyle.textColor(panel.dark, logic.showsGesture ? 0 : 1)
                Layout.fillWidth: true
            }
            Row {
                spacing: 4

                Repeater {
                    model: 3

                    Rectangle {
                        required property int index

                        objectName: "testDot" + index
                        width: 8
                        height: 8
                        radius: 4
                        color: index < logic.litDots ? Appearance.deckAccent(panel.dark)
                                                     : Qt.alpha(DashboardSurfaceStyle.textColor(panel.dark, 1), 0.25)
                    }
                }
            }
        }
    }
}
