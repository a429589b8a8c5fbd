import QtQuick
import QtTest
import Corvane.Features
import Corvane.DashboardUI
import Corvane.FeatureFixtures

// The general Settings page and the lyrics controls offscreen on the general settings and lyrics
// features on test parts: the sections and their texts, the switches and buttons reaching the
// features, the restore behind its confirmation and quitting asked of the page's owner, and
// pictures of both that are neither blank nor black.
Rectangle {
    id: root

    width: 620
    height: 900
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    Component {
        id: generalPageComponent
        GeneralSettingsPage {
            onRestoreRequested: root.requests.push("reset")
            onQuitRequested: root.requests.push("quit")
        }
    }
    Component {
        id: lyricsComponent
        LyricsSettingsControls { }
    }

    TestCase {
        name: "GeneralSettingsPage"
        when: windowShown

        function makePage(values, updates) {
            root.requests = []
            const general = GeneralSettingsFixtures.make(values)
            general.called.connect(operation => root.requests.push(operation))
            const onboarding = OnboardingFixtures.make({})
            onboarding.called.connect(operation => root.requests.push(operation))
            const page = createTemporaryObject(generalPageComponent, root,
                                               { generalSettings: general.feature, feedback: FeedbackFixtures.make({}).feature,
                                                 onboarding: onboarding.feature,
                                                 lyrics: LyricsFixtures.make({}).feature,
                                                 updates: (updates ?? UpdatesFixtures.make({})).feature, width: root.width,
                                                 height: root.height })
            verify(page)
            page.Window.window.update()
            waitForRendering(page)
            return page
        }

        function makeLyrics(values) {
            root.requests = []
            const fixture = LyricsFixtures.make(values)
            const controls = createTemporaryObject(lyricsComponent, root, { lyrics: fixture.feature, width: root.width })
            verify(controls)
            controls.Window.window.update()
            waitForRendering(controls)
            return controls
        }

        function toggle(row) {
            mouseClick(findChild(row, "toggleSwitch"))
        }

        function test_sections() {
            const page = makePage({})
            compare(page.header.eyebrow, "CORVANE")
            compare(page.title, "Settings")
            compare(findChild(page, "systemSection").title, "System")
            compare(findChild(page, "menuBarSection").title, "Menu bar")
            compare(findChild(page, "aboutSection").title, "About")
            compare(findChild(page, "versionText").text, "1.1.0 (12)")
            compare(findChild(page, "whatsNewButton").visible, GeneralSettingsTexts.hasWhatsNew)
            verify(!findChild(page, "settingsMessage").visible)
        }

        function shownTexts(item, into) {
            if (!item.visible)
                return into
            if (typeof item.text === "string" && item.text !== "")
                into.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                shownTexts(item.children[i], into)
            return into
        }

        // Linux has no haptic touchpad to drive: the page offers no switch for it.
        function test_noHapticSwitch() {
            const page = makePage({ hapticsEnabled: true })
            verify(!findChild(page, "hapticsRow"))
            const texts = shownTexts(page, [])
            verify(texts.length > 10)
            for (const text of texts)
                verify(!/haptic/i.test(text), text)
        }

        function test_switches() {
            const page = makePage({ hapticsEnabled: true })
            const state = page.generalSettings.state

            toggle(findChild(page, "launchAtLoginRow"))
            compare(root.requests, ["setLaunchAtLogin"])
            // The desktop did not follow: the switch shows what it has, and the page says so.
            verify(!findChild(findChild(page, "launchAtLoginRow"), "toggleSwitch").checked)
            verify(findChild(page, "settingsMessage").visible)
            compare(findChild(page, "settingsMessageText").text, "The system did not apply the login-item change.")

            toggle(findChild(page, "blackMenuBarRow"))
            compare(state.fullBlackMenuBar, true)
            compare(root.requests, ["setLaunchAtLogin", "blackBand true"])
            verify(findChild(findChild(page, "blackMenuBarRow"), "toggleSwitch").checked)
            toggle(findChild(page, "menuBarLyricRow"))
            compare(page.lyrics.state.menuBarLyricsEnabled, true)
            verify(findChild(findChild(page, "menuBarLyricRow"), "toggleSwitch").checked)
        }

        function test_message() {
            const page = makePage({ settingsMessage: "The system did not apply the login-item change." })
            verify(findChild(page, "settingsMessage").visible)
            compare(findChild(page, "settingsMessageText").text, "The system did not apply the login-item change.")
        }

        // The menu's check opens this page; what came of it shows under the version, a failure
        // included.
        function test_updateCheckOutcome() {
            const updates = UpdatesFixtures.make({})
            const page = makePage({}, updates)
            const line = findChild(page, "updateCheckMessage")
            verify(!line.visible)
            updates.checkFromMenu()
            tryCompare(line, "text", "Couldn't check for updates right now.")
            verify(line.visible)
            updates.announce("99.0", "https://example.com/corvane", "")
            tryCompare(line, "text", "Corvane 99.0 is available (you have 1.1.0).")
        }

        function test_restoreNeedsConfirmation() {
            const page = makePage({})
            const dialog = findChild(page, "restoreConfirmation")
            mouseClick(findChild(page, "restoreButton"))
            verify(page.confirmsReset)
            tryCompare(dialog, "opened", true)
            compare(root.requests, [])
            mouseClick(findChild(dialog, "cancelRestore"))
            tryCompare(page, "confirmsReset", false)
            compare(root.requests, [])

            mouseClick(findChild(page, "restoreButton"))
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(dialog, "confirmRestore"))
            compare(root.requests, ["reset"])
            tryCompare(page, "confirmsReset", false)
        }

        function test_whatsNewOpensTheSheet() {
            const page = makePage({})
            const button = findChild(page, "whatsNewButton")
            if (!GeneralSettingsTexts.hasWhatsNew)
                skip("this version has no release notes")
            page.contentY = Math.max(0, button.mapToItem(page.contentItem, 0, 0).y - page.height / 2)
            page.Window.window.update()
            waitForRendering(page)
            mouseClick(button)
            compare(root.requests, ["openWhatsNew"])
            verify(page.onboarding.state.showWhatsNew)
        }

        function test_quit() {
            const page = makePage({})
            // The feedback form above pushes the button below the fold: scroll to it first.
            page.contentY = Math.max(0, page.contentHeight - page.height)
            page.Window.window.update()
            waitForRendering(page)
            mouseClick(findChild(page, "quitButton"))
            compare(root.requests, ["quit"])
        }

        function test_lyricsOffset_data() {
            return [
                { tag: "no offset", offset: 0, text: "+0.0 s", resettable: false },
                { tag: "a second and a half later", offset: -1.5, text: "-1.5 s", resettable: true },
            ]
        }

        function test_lyricsOffset(data) {
            const controls = makeLyrics({ lyricsOffset: data.offset })
            compare(findChild(controls, "offsetText").text, data.text)
            compare(findChild(controls, "resetOffsetButton").enabled, data.resettable)
            mouseClick(findChild(controls, "earlierButton"))
            compare(controls.lyrics.state.lyricsOffset, data.offset + 0.5)
            mouseClick(findChild(controls, "laterButton"))
            compare(controls.lyrics.state.lyricsOffset, data.offset)
        }

        function test_lyricsSwitchesAndColour() {
            const controls = makeLyrics({ floatingLyricsColorChoice: "accent", floatingLyricsOpacity: 0.85,
                                          floatingLyricsFontSize: 28 })
            const state = controls.lyrics.state
            compare(findChild(controls, "opacityText").text, "85 %")
            compare(findChild(controls, "fontSizeText").text, "28")
            verify(!findChild(controls, "customColorRow").visible)
            controls.lyrics.setFloatingLyricsColorChoice("custom")
            verify(findChild(controls, "customColorRow").visible)
            toggle(findChild(controls, "hideUntilHoverRow"))
            compare(state.floatingLyricsHideUntilHover, true)
        }

        function checkPicture(item, file) {
            const image = grabImage(root)
            compare(image.width, root.width)
            compare(image.height, root.height)
            image.save(file)
            const colours = {}
            let samples = 0
            let black = 0
            for (let y = 0; y < root.height; y += 7) {
                for (let x = 0; x < root.width; x += 7) {
                    const colour = image.pixel(x, y)
                    colours[colour] = true
                    samples += 1
                    if (Qt.colorEqual(colour, "black"))
                        black += 1
                }
            }
            verify(Object.keys(colours).length > 8, "more than a flat fill")
            // Only text may be black on the light page, never an area.
            verify(black < samples / 100, "no black areas in the light page: " + black + " of " + samples)
        }

        function test_picture() {
            const page = makePage({ settingsMessage: "The system did not apply the login-item change.",
                                    hapticsEnabled: true, launchAtLoginEnabled: true })
            checkPicture(page, "/tmp/corvane-general-settings.png")
        }

        function test_lyricsPicture() {
            const controls = makeLyrics({ floatingLyricsEnabled: true, lyricsOffset: -1.5, floatingLyricsFontSize: 28,
                                          floatingLyricsOpacity: 0.92, floatingLyricsColorChoice: "custom",
                                          floatingLyricsCustomColorHex: "#FF3B30", floatingLyricsFontDesign: "rounded" })
            checkPicture(controls, "/tmp/corvane-lyrics-settings.png")
        }
    }
}
