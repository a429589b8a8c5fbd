import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.CardsTesting

// The copy and refresh buttons and the row hover, with motion not reduced.
Item {
    id: root

    width: 300
    height: 200

    // A confirmation delay the test ends by hand; one made per click.
    property var delays: []
    Component {
        id: manualDelay
        QtObject {
            signal triggered()
            Component.onCompleted: root.delays.push(this)
        }
    }

    Component {
        id: copyComponent
        CopyButton {
            title: "Copy"
            resetDelay: manualDelay
        }
    }
    Component {
        id: realCopyComponent
        CopyButton {
            title: "Copy"
        }
    }
    Component {
        id: refreshComponent
        DeckRefreshButton {
            label: "Refresh"
        }
    }
    Component {
        id: pendingComponent
        PendingRefresh {}
    }
    Component {
        id: rowComponent
        RowHover {
            width: 200
            height: 30
        }
    }

    TestCase {
        name: "DeckFeedback"
        when: windowShown

        function init() {
            root.delays = []
        }

        function test_copyConfirmsUntilAfterTheLastClick() {
            let copies = 0
            const button = createTemporaryObject(copyComponent, root, { action: () => { copies += 1 } })
            compare(findChild(button, "copySymbol").name, "doc.on.doc")
            mouseClick(button)
            verify(button.copied)
            compare(findChild(button, "copySymbol").name, "checkmark")
            // A second click while it shows: the first reset is cancelled, a new one waits.
            mouseClick(button)
            compare(copies, 2)
            compare(root.delays.length, 2)
            tryVerify(() => root.delays[0] === null || root.delays[0] === undefined || button.pendingReset === root.delays[1])
            verify(button.copied)
            root.delays[1].triggered()
            verify(!button.copied)
            // The real delay is the confirmation time.
            const real = createTemporaryObject(realCopyComponent, root)
            mouseClick(real)
            compare(real.pendingReset.interval, DeckMotion.confirmation)
            compare(DeckMotion.confirmation, 1200)
        }

        function test_aFailedCopyShowsNoCheckMark() {
            const button = createTemporaryObject(copyComponent, root, { action: () => false })
            mouseClick(button)
            verify(!button.copied)
            compare(root.delays.length, 0)
        }

        function test_aRemovedButtonLeavesNoReset() {
            const button = createTemporaryObject(realCopyComponent, root)
            mouseClick(button)
            const reset = button.pendingReset
            verify(reset.running)
            button.destroy()
            wait(0)
            // The reset went with its button: it can no longer fire.
            verify(reset === null || !reset.running)
        }

        function test_refreshRunsOnce() {
            let runs = 0
            const button = createTemporaryObject(refreshComponent, root, { action: () => { runs += 1 } })
            mouseClick(button)
            compare(runs, 1)
            verify(!button.running, "a plain function settles at once")
            button.isBusy = true
            verify(button.spinning)
            mouseClick(button)
            button.click()
            compare(runs, 1, "a busy button refuses clicks")
            compare(button.toolTipText, "Refreshing…")
            button.isBusy = false
            mouseDoubleClickSequence(button)
            compare(runs, 3)
        }

        function test_aTaskKeepsItRunningUntilItSettles() {
            const pending = createTemporaryObject(pendingComponent, root)
            const button = createTemporaryObject(refreshComponent, root, { action: () => pending.start() })
            mouseDoubleClickSequence(button)
            button.click()
            compare(pending.started, 1, "one run however often it is clicked")
            verify(button.running)
            verify(button.spinning)
            pending.finish()
            tryVerify(() => !button.running)
            mouseClick(button)
            compare(pending.started, 2)
            pending.finish()
            tryVerify(() => !button.running)
        }

        function test_spinningTurnsTheSymbol() {
            const button = createTemporaryObject(refreshComponent, root, { action: () => {} , isBusy: true })
            const glyph = findChild(button, "refreshSymbol")
            compare(glyph.opacity, 1)
            verify(button.turning)
            button.isBusy = false
            verify(!button.turning)
            tryCompare(glyph, "rotation", 0)
            // A hidden button does not turn.
            button.isBusy = true
            button.visible = false
            verify(!button.turning)
        }

        function test_rowHover() {
            const row = createTemporaryObject(rowComponent, root)
            const background = findChild(row, "rowBackground")
            mouseMove(root, 250, 150)
            fuzzyCompare(background.opacity, 0.035, 0.001)
            mouseMove(row, 20, 10)
            tryVerify(() => Math.abs(background.opacity - 0.075) < 0.001)
            compare(background.radius, 6)
        }
    }
}
