import QtQuick
import QtTest
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.FeatureFixtures

// The welcome sheet, the What's New sheet and the feedback form, offscreen on features on test
// parts: the rows for what the desktop offers, the operations each control calls, the form's
// states, and a picture of each view.
Rectangle {
    id: root

    width: 700
    height: 900
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []
    // A loopback port where nothing listens: a send is refused at once.
    readonly property string closedFeedbackService: "https://127.0.0.1:1/feedback"

    Component {
        id: onboardingComponent

        OnboardingView {
            // The fixture the test made the view's feature with.
            property OnboardingFeatureFixture fixture: null
            dark: false
        }
    }
    Component {
        id: whatsNewComponent

        WhatsNewView { dark: false }
    }
    Component {
        id: feedbackComponent

        Rectangle {
            id: ground

            required property FeedbackFeatureFixture fixture
            readonly property alias form: form

            width: 560
            height: form.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)

            FeedbackSettingsView {
                id: form

                x: 12
                y: 12
                width: 536
                dark: false
                feedback: ground.fixture.feature
            }
        }
    }

    TestCase {
        name: "WelcomeViews"
        when: windowShown

        // The readiness values go to the onboarding feature, the place to the location feature.
        function makeOnboarding(values) {
            root.requests = []
            const ready = {}
            const place = {}
            for (const key in values) {
                if (["useCurrentLocation", "currentLatitude", "locationPlaceName"].includes(key))
                    place[key] = values[key]
                else
                    ready[key] = values[key]
            }
            const onboarding = OnboardingFixtures.make(ready)
            onboarding.called.connect(operation => root.requests.push(operation))
            const location = LocationFixtures.make(place)
            location.called.connect(operation => root.requests.push(operation))
            const view = createTemporaryObject(onboardingComponent, root,
                                               { onboarding: onboarding.feature, location: location.feature })
            view.fixture = onboarding
            verify(view)
            view.width = view.implicitWidth
            // The height follows the wrapped texts, known only once laid out at that width.
            view.height = Qt.binding(() => view.implicitHeight)
            view.Window.window.update()
            waitForRendering(view)
            return view
        }

        function makeWhatsNew(version, notes) {
            root.requests = []
            const onboarding = OnboardingFixtures.make({ showWhatsNew: true })
            onboarding.called.connect(operation => root.requests.push(operation))
            const view = createTemporaryObject(whatsNewComponent, root,
                                               { onboarding: onboarding.feature, version: version, notes: notes })
            verify(view)
            view.width = view.implicitWidth
            // The height follows the wrapped texts, known only once laid out at that width.
            view.height = Qt.binding(() => view.implicitHeight)
            view.Window.window.update()
            waitForRendering(view)
            return view
        }

        // The form over a deployment that names a feedback service (on a loopback port where
        // nothing listens), or none when `unserved`.
        function makeFeedback(values, unserved) {
            root.requests = []
            const fixture = unserved ? FeedbackFixtures.make(values)
                                     : FeedbackFixtures.makeServed(root.closedFeedbackService, values)
            fixture.called.connect(operation => root.requests.push(operation))
            const ground = createTemporaryObject(feedbackComponent, root, { fixture: fixture })
            verify(ground)
            ground.Window.window.update()
            waitForRendering(ground)
            return ground
        }

        // Fails on a blank, flat or black picture, or one of the wrong size.
        function checkPicture(item, what, width) {
            const image = grabImage(item)
            compare(image.width, width, what + ": width")
            verify(image.height > 100, what + ": height")
            const colours = {}
            let black = 0
            let samples = 0
            for (let y = 0; y < image.height; y += 3) {
                for (let x = 0; x < image.width; x += 3) {
                    const colour = String(image.pixel(x, y))
                    colours[colour] = true
                    if (colour === "#000000" || colour === "#ff000000")
                        ++black
                    ++samples
                }
            }
            verify(Object.keys(colours).length > 8, what + ": more than a flat fill")
            verify(black < samples / 4, what + ": not black")
            if (typeof screenshotDirectory === "string" && screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + what + ".png")
        }

        function rowOf(view, id) {
            const row = findChild(view, "row_" + id)
            verify(row, "row " + id)
            return row
        }

        function statusOf(row) {
            if (findChild(row, "ready").visible)
                return "ready:" + findChild(row, "readyText").text
            if (findChild(row, "enableButton").visible)
                return "enable:" + findChild(row, "enableButton").text
            if (findChild(row, "missingText").visible)
                return "missing:" + findChild(row, "missingText").text
            return "none"
        }

        function test_rows_data() {
            return [
                { tag: "nothing there", values: {},
                  media: "missing:No player found", location: "missing:No location service",
                  keyring: "missing:No keyring found", tray: "missing:No tray", x11: "missing:Not X11" },
                { tag: "everything there, location off", values: { mediaPlayerSeen: true, geoClueAvailable: true,
                      keyringAvailable: true, trayProtocol: "StatusNotifierItem", x11Session: true },
                  media: "ready:On", location: "enable:Enable", keyring: "ready:On", tray: "ready:StatusNotifierItem",
                  x11: "ready:On" },
                { tag: "an XEmbed tray", values: { trayProtocol: "XEmbed", x11Session: true },
                  media: "missing:No player found", location: "missing:No location service",
                  keyring: "missing:No keyring found", tray: "ready:XEmbed", x11: "ready:On" },
                { tag: "location in use with a place", values: { useCurrentLocation: true, currentLatitude: 52.5,
                      locationPlaceName: "Berlin" },
                  media: "missing:No player found", location: "ready:Berlin", keyring: "missing:No keyring found",
                  tray: "missing:No tray", x11: "missing:Not X11" },
                { tag: "a position in use counts whatever GeoClue says", values: { useCurrentLocation: true,
                      currentLatitude: 0, geoClueAvailable: false },
                  media: "missing:No player found", location: "ready:On", keyring: "missing:No keyring found",
                  tray: "missing:No tray", x11: "missing:Not X11" },
                { tag: "location on without a position yet", values: { useCurrentLocation: true,
                      geoClueAvailable: true },
                  media: "missing:No player found", location: "enable:Enable", keyring: "missing:No keyring found",
                  tray: "missing:No tray", x11: "missing:Not X11" }
            ]
        }

        function test_rows(data) {
            const view = makeOnboarding(data.values)
            compare(statusOf(rowOf(view, "media")), data.media)
            compare(statusOf(rowOf(view, "location")), data.location)
            compare(statusOf(rowOf(view, "keyring")), data.keyring)
            compare(statusOf(rowOf(view, "tray")), data.tray)
            compare(statusOf(rowOf(view, "x11")), data.x11)
        }

        function test_missingRowsSayHowToFix() {
            const view = makeOnboarding({ mediaPlayerSeen: true })
            verify(!findChild(rowOf(view, "media"), "fix").visible, "nothing to fix when a player is there")
            const tray = findChild(rowOf(view, "tray"), "fix")
            verify(tray.visible)
            verify(tray.text.indexOf("gnome-shell-extension-appindicator") >= 0, tray.text)
        }

        function test_aCheckAfterOpeningUpdatesTheRows() {
            const view = makeOnboarding({})
            compare(root.requests, ["checkReadiness"])
            view.fixture.assign("mediaPlayerSeen", true)
            compare(statusOf(rowOf(view, "media")), "ready:On")
        }

        function test_enableSwitchesTheCurrentLocationOn() {
            const view = makeOnboarding({ geoClueAvailable: true })
            mouseClick(findChild(rowOf(view, "location"), "enableButton"))
            compare(root.requests.slice(0, 2), ["checkReadiness", "switchCurrentLocation"])
            verify(view.location.state.useCurrentLocation)
        }

        function test_getStartedByButtonAndReturn() {
            const view = makeOnboarding({})
            mouseClick(findChild(view, "getStarted"))
            compare(root.requests, ["checkReadiness", "completeOnboarding", "dismissWhatsNew"])
            verify(view.onboarding.state.onboardingCompleted)
            view.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(root.requests, ["checkReadiness", "completeOnboarding", "dismissWhatsNew", "completeOnboarding"])
        }

        function test_onboardingPictures() {
            const missing = makeOnboarding({ geoClueAvailable: true })
            compare(missing.width, 520)
            checkPicture(missing, "onboarding-missing", 520)
            const ready = makeOnboarding({ mediaPlayerSeen: true, keyringAvailable: true, trayProtocol: "XEmbed",
                                           x11Session: true, useCurrentLocation: true, currentLatitude: 41.0,
                                           locationPlaceName: "Istanbul" })
            checkPicture(ready, "onboarding-ready", 520)
        }

        readonly property var releaseNotes: welcomeFixtures.notes([
            { symbol: "sparkles", title: "A new look", detail: "Cards are rounder." },
            { symbol: "music.note", title: "Lyrics", detail: "Lyrics follow the song line by line, and the floating "
                  + "window keeps its place between launches, so you can put it where it suits you best on every "
                  + "screen you use, even the small one." }
        ])

        function test_whatsNewShowsTheRelease() {
            const view = makeWhatsNew("1.1.0", releaseNotes)
            compare(findChild(view, "whatsNewTitle").text, "What's new in Corvane 1.1.0")
            verify(findChild(view, "notes").visible)
            compare(view.width, 480)
        }

        function test_longDetailWrapsInsideTheSheet() {
            const view = makeWhatsNew("1.1.0", releaseNotes)
            let longest = null
            const rows = findChild(view, "notes").children
            for (let i = 0; i < rows.length; ++i) {
                const detail = findChild(rows[i], "noteDetail")
                if (detail && (longest === null || detail.lineCount > longest.lineCount))
                    longest = detail
            }
            verify(longest.lineCount > 1, "wrapped")
            verify(!longest.truncated)
            const corner = longest.mapToItem(view, longest.width, 0)
            verify(corner.x <= view.width - 28 + 0.5, "inside the margin: " + corner.x)
        }

        function test_emptyReleaseShowsHeadingAndButtonOnly() {
            const view = makeWhatsNew("1.1.0", welcomeFixtures.notes([]))
            verify(!findChild(view, "notes").visible)
            verify(findChild(view, "gotIt").visible)
        }

        function test_gotItByButtonAndReturn() {
            const view = makeWhatsNew("1.1.0", releaseNotes)
            mouseClick(findChild(view, "gotIt"))
            compare(root.requests, ["dismissWhatsNew"])
            verify(!view.onboarding.state.showWhatsNew)
            view.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(root.requests, ["dismissWhatsNew", "dismissWhatsNew"])
        }

        function test_whatsNewPicture() {
            checkPicture(makeWhatsNew("1.1.0", releaseNotes), "whats-new", 480)
        }

        function test_sendNeedsANonBlankMessage_data() {
            return [
                { tag: "empty", message: "", enabled: false, placeholder: true },
                { tag: "spaces and line breaks", message: "  \n ", enabled: false, placeholder: false },
                { tag: "text", message: " hi ", enabled: true, placeholder: false }
            ]
        }

        function test_sendNeedsANonBlankMessage(data) {
            const ground = makeFeedback({})
            ground.form.message = data.message
            compare(findChild(ground, "sendButton").enabled, data.enabled)
            compare(findChild(ground, "messagePlaceholder").visible, data.placeholder)
        }

        function test_sendHandsOverTheTextsAsTyped() {
            const ground = makeFeedback({})
            compare(root.requests, ["clearFeedbackResult"])
            ground.form.message = "  It works \n"
            ground.form.email = " me@example.com "
            mouseClick(findChild(ground, "sendButton"))
            compare(root.requests, ["clearFeedbackResult", "sendFeedback"])
            // The feature trims them; the form keeps them as typed, and nothing answers at the
            // service's address.
            compare(ground.form.message, "  It works \n")
            compare(ground.form.email, " me@example.com ")
            tryCompare(findChild(ground, "resultText"), "text", "Could not send feedback right now.", 10000)
            verify(!findChild(ground, "unavailableNote").visible)
        }

        // Where the deployment names no service the form says so before anything is written,
        // and nothing can be typed or sent.
        function test_unavailableIsSaidFirst() {
            const ground = makeFeedback({}, true)
            const note = findChild(ground, "unavailableNote")
            verify(note.visible)
            compare(findChild(note, "statusText").text, "Feedback isn't available right now.")
            verify(!findChild(ground, "messageEditor").enabled)
            verify(!findChild(ground, "emailField").enabled)
            ground.form.message = "Hello"
            verify(!findChild(ground, "sendButton").enabled)
            mouseClick(findChild(ground, "sendButton"))
            compare(root.requests, ["clearFeedbackResult"])
            checkPicture(ground, "feedback-unavailable", 560)
        }

        function test_returnInTheEmailFieldDoesNotSend() {
            const ground = makeFeedback({})
            ground.form.message = "Hello"
            const email = findChild(ground, "emailField")
            email.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(root.requests, ["clearFeedbackResult"])
        }

        function test_sendingShowsTheSpinner() {
            const ground = makeFeedback({})
            ground.form.message = "Hello"
            ground.fixture.assign("feedbackSending", true)
            verify(!findChild(ground, "sendButton").enabled)
            const spinner = findChild(ground, "sendSpinner")
            verify(spinner.visible)
            verify(!findChild(ground, "resultLine").visible)
            // The spinner fades in before it shows in a picture.
            tryVerify(() => spinner.contentItem.opacity === 1)
            checkPicture(ground, "feedback-sending", 560)
        }

        function test_outcomes_data() {
            return [
                { tag: "success empties the message", ok: true, sentence: "Feedback sent — thank you!",
                  message: "", colour: "#30d158" },
                { tag: "failure keeps both fields", ok: false, sentence: "Feedback isn't available right now.",
                  message: "Hello", colour: "#ff9f0a" }
            ]
        }

        function test_outcomes(data) {
            const ground = makeFeedback({})
            ground.form.message = "Hello"
            ground.form.email = "me@example.com"
            const fixture = ground.fixture
            fixture.assign("feedbackSending", true)
            fixture.assign("feedbackSending", false)
            fixture.assign("feedbackResultOK", data.ok)
            fixture.assign("feedbackResult", data.sentence)
            verify(findChild(ground, "resultLine").visible)
            compare(findChild(ground, "resultText").text, data.sentence)
            compare(String(findChild(ground, "resultText").color), data.colour)
            compare(ground.form.message, data.message)
            compare(ground.form.email, "me@example.com")
            ground.Window.window.update()
            waitForRendering(ground)
            checkPicture(ground, "feedback-" + (data.ok ? "sent" : "failed"), 560)
        }
    }
}
