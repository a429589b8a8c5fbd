import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The Qibla card over location features made here: the sentence shown without a bearing, the dial and
// texts with one, the refresh button only while the current location is followed, the
// location request once the panel has settled, and the arrow's turn (a spring, or a jump
// under reduce motion: this file runs both ways).
Item {
    id: root

    width: 300
    height: 200

    property int requests: 0

    /// A location feature with `values`; its requests are counted in `requests`. Its source
    /// refuses as `access` says, else never answers.
    function makeLocation(values) {
        const fixture = LocationFixtures.make(values)
        fixture.called.connect(operation => {
            if (operation === "requestCurrentLocation")
                root.requests += 1
        })
        root.requests = 0
        return fixture
    }
    Component {
        id: cardComponent
        QiblaCard {
            /// The fixture the card's location comes from, for the test to change it.
            property LocationFeatureFixture fixture
            width: 220
            height: 95
            accent: "#30d158"
        }
    }

    SignalSpy {
        id: settledSpy
        signalName: "settled"
    }

    TestCase {
        name: "QiblaCard"
        when: windowShown

        function makeCard(values) {
            const location = root.makeLocation(values)
            const card = createTemporaryObject(cardComponent, root, { location: location.feature })
            card.fixture = location
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function test_withoutABearing_data() {
            return [
                { tag: "locating", follow: true, access: "authorizedAlways", text: "Locating…" },
                { tag: "refused", follow: true, access: "denied", text: "Location denied — allow in Settings." },
                { tag: "failed", follow: true, access: "noSource", text: "Location unavailable." },
                { tag: "current location off", follow: false, access: "noSource", status: "Location unavailable.", text: "Turn on current location for an accurate bearing" },
            ]
        }
        function test_withoutABearing(data) {
            const card = makeCard({ useCurrentLocation: data.follow, locationStatus: data.status, access: data.access })
            const status = findChild(card, "qiblaStatus")
            verify(status.visible)
            // Following the location, the card's own request once settled sets the sentence.
            tryCompare(status, "text", data.text)
            verify(!findChild(card, "qiblaDial").visible)
            compare(findChild(card, "qiblaRefresh").visible, data.follow)
        }

        function test_aKnownBearingHidesEveryStatus() {
            // Kuala Lumpur, stored earlier; a refresh then fails.
            const card = makeCard({ currentLatitude: 3.139, currentLongitude: 101.6869,
                                    useCurrentLocation: true, locationStatus: "Location unavailable." })
            verify(!findChild(card, "qiblaStatus").visible)
            verify(findChild(card, "qiblaDial").visible)
            compare(findChild(card, "qiblaBearing").text, "292.5° WNW")
            compare(findChild(card, "qiblaDistance").text, QiblaCardLogic.distanceText(6973.897))
            compare(findChild(card, "qiblaDial").Accessible.name, "Qibla direction 292.5° WNW from true north")
            // The dial shows with current location off too, without the refresh button.
            card.fixture.assign("useCurrentLocation", false)
            verify(findChild(card, "qiblaDial").visible)
            verify(!findChild(card, "qiblaRefresh").visible)
        }

        function test_requestsOnceSettled_data() {
            return [
                { tag: "following the current location", follow: true, requests: 1 },
                { tag: "current location off", follow: false, requests: 0 },
            ]
        }
        function test_requestsOnceSettled(data) {
            const location = root.makeLocation({ useCurrentLocation: data.follow })
            // Hidden at first, so the spy is in place before the card comes on screen.
            const card = createTemporaryObject(cardComponent, root, { location: location.feature, visible: false })
            settledSpy.target = findChild(card, "qiblaSettled")
            settledSpy.clear()
            compare(root.requests, 0)
            card.visible = true
            settledSpy.wait()
            compare(root.requests, data.requests)
            // Not again while it stays on screen.
            compare(settledSpy.count, 1)
        }

        function test_refreshButton() {
            const card = makeCard({ useCurrentLocation: true })
            tryCompare(root, "requests", 1)
            const refresh = findChild(card, "qiblaRefresh")
            compare(refresh.Accessible.name, "Refresh qibla location")
            mouseClick(refresh)
            compare(root.requests, 2)
        }

        function test_arrowTurns() {
            // A latitude and longitude on the Kaaba's meridian, north of it: the bearing is 180.
            const card = makeCard({ currentLatitude: 60, currentLongitude: 39.8262 })
            const dial = findChild(card, "qiblaDial")
            const arrow = findChild(card, "qiblaArrow")
            fuzzyCompare(arrow.rotation, 180, 0.01)
            // Due west of the Kaaba at the equator-ish: a bearing near 90.
            card.fixture.assign("currentLatitude", 21.4225)
            card.fixture.assign("currentLongitude", 0)
            const target = dial.bearing
            verify(Math.abs(target - 180) > 45)
            if (Motion.reduce) {
                // Jumps at once.
                compare(arrow.rotation, target)
                verify(!findChild(card, "qiblaArrowTurn").running)
            } else {
                verify(findChild(card, "qiblaArrowTurn").running)
                verify(Math.abs(arrow.rotation - target) > 1)
                tryVerify(() => !findChild(card, "qiblaArrowTurn").running, 3000)
                fuzzyCompare(arrow.rotation, target, 0.001)
            }
        }

        function test_screenshot() {
            const location = root.makeLocation({ currentLatitude: 51.5074, currentLongitude: -0.1278,
                                                 useCurrentLocation: true })
            const frame = createTemporaryObject(chromeComponent, root, { width: 116, height: 113 })
            const body = findChild(frame, "chromeBody")
            const card = cardComponent.createObject(body, { location: location.feature })
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            tryVerify(() => !findChild(card, "qiblaArrowTurn").running)
            const image = grabImage(frame)
            compare(image.width, 116)
            compare(image.height, 113)
            let green = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.g > 0.6 && c.r < 0.5 && c.b < 0.6)
                        ++green
                }
            }
            verify(green > 40, "accent pixels " + green)
            if (screenshotDirectory !== "") {
                image.save(screenshotDirectory + "/qibla-small" + (Motion.reduce ? "-reduced" : "") + ".png")
                frame.width = 238
                frame.Window.window.update()
                waitForRendering(frame)
                grabImage(frame).save(screenshotDirectory + "/qibla-medium.png")
                location.assign("currentLatitude", undefined)
                frame.Window.window.update()
                waitForRendering(frame)
                grabImage(frame).save(screenshotDirectory + "/qibla-locating.png")
            }
        }
    }

    Component {
        id: chromeComponent
        Rectangle {
            color: "black"
            CardChrome {
                anchors.fill: parent
                accent: "#30d158"
            }
        }
    }
}
