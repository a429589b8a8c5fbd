import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The speed test band while the desktop asks for reduced motion: a run shows its figures with
// no breathing gauge and no sweeping probe.
Item {
    id: root

    width: 600
    height: 200

    Component { id: bandComponent; SpeedTestBand {} }

    ToolBandCheck {
        name: "SpeedTestBandReduced"

        function test_runningStaysStill() {
            verify(Motion.reduce)
            const fixture = SpeedTestFixtures.make({ speedTestPhase: "downloading", speedTestDownloadMbps: 40 })
            const band = createTemporaryObject(bandComponent, root, { speedTest: fixture.feature, width: 560, height: 150 })
            band.Window.window.update()
            waitForRendering(band)
            const meter = findChild(band, "speedMeter")
            verify(meter.active)
            verify(!meter.animates)
            compare(meter.scale, 1)
            const gauge = findChild(band, "speedGauge")
            compare(gauge.fraction, 40 / 500)
            compare(gauge.probeAngle, 117)
        }
    }
}
