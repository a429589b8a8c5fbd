import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The focus timer's section: the length by preset or stepper, starting and stopping a period,
// ending it at the next prayer, and that prayer when one is known.
ColumnLayout {
    id: section

    required property FocusFeature focusTimer
    /// The prayer feature whose schedule names the next prayer, in its clock form.
    required property PrayerFeature prayer
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    // Read again whenever the schedule or the clock setting changes.
    readonly property string nextPrayer: {
        prayer.state.prayer
        return ModuleEditorTexts.nextPrayer(prayer.state, prayer.state.prayerUses24Hour, new Date())
    }

    spacing: 10

    EditorSegments {
        objectName: "presets"
        label: qsTr("Pomodoro")
        options: [qsTr("15 min"), qsTr("25 min"), qsTr("45 min"), qsTr("60 min")]
        selectedIndex: ModuleEditorTexts.focusPresetIndex(section.focusTimer.state.focusDuration)
        dark: section.dark
        Layout.fillWidth: true
        onPicked: index => section.focusTimer.setFocusLength(ModuleEditorTexts.focusPresets()[index])
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("Focus duration")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.fillWidth: true
        }
        SpinBox {
            id: stepper

            objectName: "lengthStepper"
            from: 1
            to: 90
            stepSize: 1
            editable: false
            value: ModuleEditorTexts.focusMinutes(section.focusTimer.state.focusDuration)
            textFromValue: (value, locale) => qsTr("%1 minutes").arg(value)
            onValueModified: {
                const minutes = value
                // The length is the feature's: the stepper shows it again once it is set.
                value = Qt.binding(() => ModuleEditorTexts.focusMinutes(section.focusTimer.state.focusDuration))
                section.focusTimer.setFocusLength(minutes)
            }
        }
    }

    EditorButton {
        objectName: "focusToggle"
        text: section.focusTimer.state.hasFocusEnd ? qsTr("Stop Pomodoro") : qsTr("Start Pomodoro")
        symbol: section.focusTimer.state.hasFocusEnd ? "stop.fill" : "play.fill"
        dark: section.dark
        onClicked: section.focusTimer.toggleFocus()
    }

    Switch {
        objectName: "endsAtPrayer"
        text: qsTr("End focus before the next prayer")
        checked: section.focusTimer.state.focusEndsAtPrayer
        onToggled: {
            const value = checked
            checked = Qt.binding(() => section.focusTimer.state.focusEndsAtPrayer)
            section.focusTimer.setFocusEndsAtPrayer(value)
        }
    }

    EditorValueRow {
        objectName: "nextPrayer"
        visible: section.nextPrayer.length > 0
        label: qsTr("Next prayer")
        value: section.nextPrayer
        dark: section.dark
        Layout.fillWidth: true
    }
}
