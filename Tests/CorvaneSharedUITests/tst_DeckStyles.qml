import QtQuick
import QtTest
import Corvane.SharedUI

// The press styles and the tap pulse, pressed and at rest. ctest runs this file once with
// reduce motion off and once with it on.
TestCase {
    id: testCase
    name: "DeckStyles"
    when: windowShown
    width: 300
    height: 200

    property int taps: 0

    // A button's stand-in whose pressed flag the test sets, dressed by a style.
    Component {
        id: chipButton
        Item {
            property bool held: false
            width: chip.implicitWidth
            height: chip.implicitHeight
            property alias style: chip
            DeckChipStyle { id: chip; anchors.fill: parent; pressed: parent.held; tint: "#ff9500"; isProminent: true; text: "ADD" }
        }
    }
    Component {
        id: plainChipButton
        Item {
            property bool held: false
            width: chip.implicitWidth
            height: chip.implicitHeight
            property alias style: chip
            DeckChipStyle { id: chip; anchors.fill: parent; pressed: parent.held; tint: "#ff9500"; text: "ADD" }
        }
    }
    Component {
        id: focusButton
        Item {
            property bool held: false
            width: 22
            height: 22
            property alias style: chip
            FocusChipStyle { id: chip; anchors.fill: parent; pressed: parent.held; accent: "#30d158"; text: "+5 MINUTES" }
        }
    }
    Component {
        id: iconButton
        Item {
            property bool held: false
            width: 28
            height: 28
            property alias style: icon
            DeckIconButtonStyle { id: icon; anchors.fill: parent; pressed: parent.held; isActive: true; symbol: "play.fill" }
        }
    }
    Component {
        id: cardButton
        Item {
            property bool held: false
            width: 80
            height: 60
            property alias style: card
            CardPressStyle { id: card; anchors.fill: parent; pressed: parent.held; Rectangle { width: 80; height: 60 } }
        }
    }
    Component {
        id: scaleButton
        Item {
            property bool held: false
            width: 20
            height: 20
            property alias style: press
            property real pressedScale: 0.96
            PressScaleStyle { id: press; anchors.fill: parent; pressed: parent.held; pressedScale: parent.pressedScale }
        }
    }
    Component {
        id: pulseView
        TapPulse {
            Rectangle { width: 40; height: 40 }
        }
    }
    // A reset the test fires by hand, in place of the 140 ms timer.
    Component {
        id: manualReset
        QtObject {
            signal triggered()
            Component.onCompleted: testCase.resets.push(this)
        }
    }
    property var resets: []

    function heldScale(scale) {
        return Motion.reduce ? 1 : scale
    }

    // The button's pressed flag, as a held pointer sets it; then the spring settles.
    function press(button) {
        button.held = true
        tryCompare(button.style, "pressAmount", 1)
    }
    function release(button) {
        button.held = false
        tryCompare(button.style, "pressAmount", 0)
    }

    function test_prominentChip() {
        const button = createTemporaryObject(chipButton, testCase)
        compare(button.style.fillOpacity, 1.0)
        compare(button.style.foreground, Qt.color("black"))
        press(button)
        compare(button.style.fillOpacity, 0.75)
        fuzzyCompare(button.style.scale, heldScale(DeckMotion.pressScale), 1e-9)
        release(button)
        compare(button.style.fillOpacity, 1.0)
        compare(button.style.scale, 1)
    }

    function test_plainChip() {
        const button = createTemporaryObject(plainChipButton, testCase)
        fuzzyCompare(button.style.fillOpacity, 0.07, 1e-9)
        compare(button.style.foreground, Qt.color("#ff9500"))
        // Padding 6 and 3 around the label.
        verify(button.style.implicitWidth > 12)
        press(button)
        fuzzyCompare(button.style.fillOpacity, 0.13, 1e-9)
        fuzzyCompare(button.style.scale, heldScale(DeckMotion.pressScale), 1e-9)
        release(button)
    }

    function test_roundStylesKeepTheirSize() {
        const focus = createTemporaryObject(focusButton, testCase)
        compare(focus.style.implicitWidth, 22)
        compare(focus.style.implicitHeight, 22)
        fuzzyCompare(focus.style.fillOpacity, 0.06, 1e-9)
        press(focus)
        fuzzyCompare(focus.style.fillOpacity, 0.13, 1e-9)
        release(focus)

        const icon = createTemporaryObject(iconButton, testCase)
        compare(icon.style.implicitWidth, 28)
        compare(icon.style.foreground, Qt.color("black"))
        compare(icon.style.accent, Appearance.deckAccentDark)
        press(icon)
        fuzzyCompare(icon.style.fillOpacity, 0.78, 1e-9)
        fuzzyCompare(icon.style.scale, heldScale(DeckMotion.pressScale), 1e-9)
        release(icon)
    }

    function test_cardPressFadesEvenUnderReduceMotion() {
        const button = createTemporaryObject(cardButton, testCase)
        press(button)
        fuzzyCompare(button.style.opacity, 0.78, 1e-9)
        fuzzyCompare(button.style.scale, heldScale(DeckMotion.pressScale), 1e-9)
        release(button)
        compare(button.style.opacity, 1)
    }

    function test_pressScaleOfOneGivesNoFeedback() {
        const button = createTemporaryObject(scaleButton, testCase, { pressedScale: 1 })
        press(button)
        compare(button.style.scale, 1)
        compare(button.style.opacity, 1)
        release(button)
    }

    function test_tapRunsAtOnceAndEachTapSchedulesItsOwnReset() {
        resets = []
        taps = 0
        const pulse = createTemporaryObject(pulseView, testCase, { resetDelay: manualReset })
        pulse.tapped.connect(() => { testCase.taps += 1 })
        compare(pulse.Accessible.role, Accessible.Button)

        pulse.tap()
        compare(taps, 1, "the action runs in the tap's own turn")
        verify(pulse.pulsing)
        pulse.tap() // 0.1 s later, before the first reset
        compare(taps, 2)
        compare(resets.length, 2)
        tryCompare(pulse, "pressAmount", 1)
        fuzzyCompare(pulse.opacity, 0.78, 1e-9)
        fuzzyCompare(pulse.scale, heldScale(DeckMotion.pressScale), 1e-9)

        resets[0].triggered() // 0.14 s: the first reset ends the pulse
        verify(!pulse.pulsing)
        tryCompare(pulse, "opacity", 1)
        resets[1].triggered() // 0.24 s: changes nothing
        verify(!pulse.pulsing)
    }

    function test_pulseDipsOnTheRealTimer() {
        const pulse = createTemporaryObject(pulseView, testCase)
        pulse.tap()
        verify(pulse.pulsing)
        verify(pulse.opacity <= 1)
        tryCompare(pulse, "pulsing", false)
        tryCompare(pulse, "pressAmount", 0)
        compare(pulse.opacity, 1)
        compare(pulse.scale, 1)
    }
}
