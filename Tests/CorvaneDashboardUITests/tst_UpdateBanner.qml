import QtQuick
import QtTest
import Corvane.DashboardUI
import Corvane.FeatureFixtures

// The update banner offscreen on an update check on test parts: no room without a notice, the
// notice a check finds with its notes, "Download" handing the page to the desktop and staying,
// and "Later" taking the banner away.
Rectangle {
    id: root

    width: 800
    height: 200
    color: DashboardSurfaceStyle.windowColor(false)

    Component {
        id: bannerComponent
        UpdateBanner {
            width: root.width
            dark: false
        }
    }

    TestCase {
        name: "UpdateBanner"
        when: windowShown

        function make() {
            const fixture = UpdatesFixtures.make({})
            const calls = []
            fixture.called.connect(text => calls.push(text))
            const banner = createTemporaryObject(bannerComponent, root, {updates: fixture.feature})
            verify(banner)
            return {fixture, banner, calls}
        }

        function test_downloadStaysAndLaterGoes() {
            const made = make()
            verify(!made.banner.visible)
            made.fixture.announce("1.2", "https://corvane.example/get", "Faster cards.")
            tryVerify(() => made.banner.visible)
            compare(findChild(made.banner, "headline").text, "Corvane 1.2 is available")
            compare(findChild(made.banner, "notes").text, "Faster cards.")
            made.banner.Window.window.update()
            waitForRendering(made.banner)

            mouseClick(findChild(made.banner, "downloadButton"))
            compare(made.calls, ["checkForUpdates", "openAppUpdate", "open https://corvane.example/get"])
            verify(made.banner.visible)

            mouseClick(findChild(made.banner, "laterButton"))
            verify(!made.banner.visible)
            compare(made.fixture.state.hasAppUpdate, false)
        }

        function test_notesAreLeftOutWhenEmpty() {
            const made = make()
            made.fixture.announce("1.2", "", "")
            tryVerify(() => made.banner.visible)
            verify(!findChild(made.banner, "notes").visible)
            // Without an address "Download" does nothing.
            mouseClick(findChild(made.banner, "downloadButton"))
            compare(made.calls, ["checkForUpdates", "openAppUpdate"])
        }
    }
}
