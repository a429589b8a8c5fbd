import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The running focus period in place of the now-playing strip: an expand button on the left
// and the dial on the right, which stops the period. The clock ticks once a second, and only
// while the view is shown.
Item {
    id: view

    required property FocusFeature focusTimer
    signal expandRequested()

    readonly property color orange: "#ff9f0a"
    property date now: new Date()
    // An invalid date while no period runs (the moment the period ends, before the view goes).
    readonly property focusDialFigures figures: NotchViewLogic.focusDial(focusTimer.state.focusEnd ?? new Date(NaN),
                                                                         focusTimer.state.focusDuration, now)

    Timer {
        objectName: "focusClock"
        interval: 1000
        repeat: true
        running: view.visible
        triggeredOnStart: true
        onTriggered: view.now = new Date()
    }

    Item {
        id: expandWing

        anchors.left: parent.left
        width: 52
        height: parent.height
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Expand focus")
        Accessible.onPressAction: view.expandRequested()

        Rectangle {
            anchors.centerIn: parent
            width: 28
            height: 28
            radius: 9
            color: Qt.rgba(1, 0.62, 0.04, 0.13)

            Symbol {
                anchors.centerIn: parent
                name: "timer"
                size: 12
                font.weight: Font.DemiBold
                color: view.orange
            }
        }

        TapHandler {
            onTapped: view.expandRequested()
        }
    }

    Item {
        id: dialWing

        objectName: "stopFocus"
        anchors.right: parent.right
        width: 52
        height: parent.height
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Stop focus")
        Accessible.onPressAction: view.focusTimer.toggleFocus()

        DeckPress {
            anchors.centerIn: parent
            width: 42
            height: 32
            pressed: dialTap.pressed

            CompactFocusProgress {
                anchors.centerIn: parent
                progress: view.figures.progress
                text: view.figures.text
                accessibilityValue: view.figures.accessibilityValue
            }
        }

        TapHandler {
            id: dialTap
            onTapped: view.focusTimer.toggleFocus()
        }
    }
}
