import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.PrayerSettingsTesting

// The prayer section, offscreen on a prayer feature and a location feature on test services: the drafts and their refill from the model, the location rows, the schedule, the
// three rows of the adhan audio, the per-prayer switches, the pickers handing over whole
// calculations, and pictures of the section.
Rectangle {
    id: root

    width: 700
    height: 1400
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []
    property var calculations: []

    Component {
        id: sectionComponent
        Rectangle {
            id: ground

            required property PrayerFeature prayer
            required property LocationFeature location
            property bool dark: false
            readonly property Item section: content

            width: 476
            height: content.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(dark)

            PrayerEditorSection {
                id: content

                x: 12
                y: 12
                width: 452
                prayer: ground.prayer
                location: ground.location
                dark: ground.dark
                drafts: ModuleEditorDrafts { }
            }
        }
    }

    TestCase {
        name: "PrayerSettingsPage"
        when: windowShown

        // The prayer and location features of the latest section.
        property PrayerFeatureFixture prayer: null
        property LocationFeatureFixture place: null

        function child(sheet, name) {
            const found = findChild(sheet.section, name)
            verify(found, name)
            return found
        }

        function click(sheet, item) {
            sheet.Window.window.update()
            waitForRendering(sheet)
            mouseClick(item)
        }

        // The operations of `names` the prayer feature ran, in order.
        function ran(names) {
            return root.requests.filter(request => names.includes(request))
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            if (text === "")
                keyClick(Qt.Key_Delete)
            for (const c of text)
                keyClick(c)
        }

        function test_draftsFollowTheModel() {
            const sheet = makeSheetOn({}, { city: "Kuala Lumpur", country: "Malaysia" })
            const city = child(sheet, "cityField")
            const country = child(sheet, "countryField")
            // Filled from the place when the section comes into view.
            compare(city.text, "Kuala Lumpur")
            compare(country.text, "Malaysia")
            verify(child(sheet, "locationHint").visible)
            verify(!child(sheet, "locationWarning").visible)

            // Typing changes only the drafts.
            type(country, "  ")
            compare(place.state.country, "Malaysia")
            verify(child(sheet, "locationWarning").visible)
            compare(child(sheet, "locationWarningText").text, "Enter both city and country.")
            verify(!child(sheet, "locationHint").visible)
            verify(!child(sheet, "savePrayerPlace").enabled)

            type(city, " Paris ")
            type(country, "France ")
            verify(child(sheet, "savePrayerPlace").enabled)
            click(sheet, child(sheet, "savePrayerPlace"))
            // The feature trims the place and hands it to the application before it refreshes.
            compare(root.requests.slice(0, 3), ["savePrayerLocation", "location Paris, France", "refreshPrayer"])

            // The stored trimmed place comes back into both fields.
            place.assign("city", "Paris")
            compare(city.text, "Paris")
            compare(country.text, "Malaysia")
            place.assign("country", "France")
            compare(country.text, "France")

            // A located city replaces what is being typed.
            type(city, "Lyo")
            place.assign("city", "Shah Alam")
            compare(city.text, "Shah Alam")
            compare(country.text, "France")
        }

        function test_emptyPlaceWarnsEvenWhileLocated() {
            const sheet = makeSheetOn({}, { city: "", useCurrentLocation: true })
            verify(child(sheet, "locationWarning").visible)
            verify(!child(sheet, "savePrayerPlace").enabled)
        }

        function test_locationRows() {
            const sheet = makeSheetOn()
            const button = child(sheet, "currentLocation")
            compare(button.text, "Use current location")
            verify(!child(sheet, "locationStatus").visible)
            click(sheet, button)
            // On, the location feature asks for a fix at once; its source never answers here.
            compare(root.requests, ["switchCurrentLocation", "requestCurrentLocation"])
            verify(place.state.useCurrentLocation)
            compare(button.text, "Using current location")
            verify(child(sheet, "locationStatus").visible)
            compare(child(sheet, "locationStatusText").text, "Locating…")
            verify(!child(sheet, "openLocationSettings").visible)
            place.assign("locationStatus", "Location denied — allow in System Settings.")
            verify(child(sheet, "openLocationSettings").visible)
            click(sheet, child(sheet, "openLocationSettings"))
            place.assign("locationPlaceName", "Shah Alam, Selangor")
            verify(child(sheet, "locationPlace").visible)
            click(sheet, button)
            compare(root.requests, ["switchCurrentLocation", "requestCurrentLocation",
                                    "privacy settings Privacy_LocationServices", "switchCurrentLocation"])

            // Off: no located rows, whatever the status says.
            verify(!place.state.useCurrentLocation)
            place.assign("locationStatus", "Location unavailable.")
            verify(!child(sheet, "locationStatus").visible)
            verify(!child(sheet, "locationPlace").visible)
        }

        function test_schedule() {
            const sheet = makeSheetOn()
            verify(!child(sheet, "nextPrayer").visible)
            verify(child(sheet, "prayerLoading").visible)
            verify(!child(sheet, "timeZone").visible)
            compare(findChild(child(sheet, "prayerSource"), "sourceText").text, "Source: Prayer times")
            verify(!findChild(child(sheet, "prayerSource"), "updatedText").visible)

            prayer.assign("prayerError", "Enter both city and country.")
            verify(child(sheet, "prayerError").visible)
            verify(!child(sheet, "prayerLoading").visible)

            prayer.assign("prayerUses24Hour", true)
            prayer.assign("prayer", PrayerSettingsFixtures.schedule("Asr", "15:42", 3600))
            verify(child(sheet, "nextPrayer").visible)
            verify(!child(sheet, "prayerError").visible)
            compare(child(sheet, "nextPrayerText").text, "Asr · 15:42")
            compare(findChild(child(sheet, "timeZone"), "rowValue").text, "Asia/Kuala_Lumpur")
            compare(findChild(child(sheet, "prayerSource"), "sourceText").text, "Source: JAKIM")

            // The switch writes the feature's setting; the row follows it.
            click(sheet, findChild(child(sheet, "clockForm"), "toggleSwitch"))
            verify(!prayer.state.prayerUses24Hour)
            compare(prayer.stored("prayerUses24Hour"), false)
            compare(child(sheet, "nextPrayerText").text, "Asr · 3:42 PM")
        }

        function test_adhanSwitchAndPreview() {
            const sheet = makeSheetOn()
            verify(!child(sheet, "adhanDetails").visible)
            click(sheet, child(sheet, "previewAlert"))
            // The alert of the next prayer (none known: "Prayer time"), its adhan playing.
            compare(ran(["previewPrayerAlert", "playAdhan", "banner Prayer time"]),
                    ["previewPrayerAlert", "playAdhan", "banner Prayer time"])
            compare(prayer.state.adhanActivePrayer.name, "Prayer time")
            click(sheet, findChild(child(sheet, "adhanSwitch"), "toggleSwitch"))
            compare(ran(["switchAdhan"]), ["switchAdhan"])
            verify(prayer.state.adhanEnabled)
            compare(prayer.stored("adhanEnabled"), true)
            verify(child(sheet, "adhanDetails").visible)
            verify(child(sheet, "previewAlert").visible)
        }

        function test_voiceStatus_data() {
            return [
                { tag: "downloading", downloading: true, progress: 0.5, sound: "none", title: "Downloading… 50%",
                  symbol: "arrow.down.circle.fill", control: "cancelDownload", request: "cancelAdhanDownload",
                  after: "Download cancelled." },
                { tag: "saved", downloading: false, progress: undefined, sound: "file",
                  title: "Saved for offline playback", symbol: "checkmark.circle.fill", control: "removeAudio",
                  request: "deleteAdhanAudio", after: "Downloaded audio removed." },
                { tag: "moved away", downloading: false, progress: undefined, sound: "missing", title: "Not downloaded",
                  symbol: "arrow.down.circle", control: "selectHint", request: "" },
                { tag: "not downloaded", downloading: false, progress: undefined, sound: "none",
                  title: "Not downloaded", symbol: "arrow.down.circle", control: "selectHint", request: "" },
            ]
        }

        function test_voiceStatus(data) {
            const values = { adhanEnabled: true, adhanDownloading: data.downloading,
                             adhanDownloadMessage: "Adhan audio downloaded." }
            if (data.progress !== undefined)
                values.adhanDownloadProgress = data.progress
            if (data.sound === "file")
                values.adhanSoundURL = PrayerSettingsFixtures.soundFile()
            else if (data.sound === "missing")
                values.adhanSoundURL = PrayerSettingsFixtures.missingFile()
            const sheet = makeSheetOn(values)
            compare(child(sheet, "voiceTitle").text, data.title)
            compare(child(sheet, "voiceSymbol").name, data.symbol)
            for (const control of ["cancelDownload", "removeAudio", "selectHint"])
                compare(child(sheet, control).visible, control === data.control, control)
            compare(child(sheet, "downloadProgress").visible, data.progress !== undefined)
            // The message shows once no download runs.
            compare(child(sheet, "downloadMessage").visible, !data.downloading)
            if (data.sound === "file")
                compare(child(sheet, "voiceDetail").text, "2.0 kB")
            compare(child(sheet, "soundFileName").text,
                    data.sound === "none" ? "Choose an audio file to enable playback."
                                          : (data.sound === "file" ? "Adhan Makkah.mp3" : "moved.mp3"))
            if (data.request !== "") {
                click(sheet, child(sheet, data.control))
                compare(ran([data.request]), [data.request])
                compare(prayer.state.adhanDownloadMessage, data.after)
            }
        }

        function test_failedDownloadMessage() {
            const sheet = makeSheetOn({ adhanEnabled: true, adhanDownloadFailed: true,
                                                  adhanDownloadMessage: "Download failed. Check the URL and try again." })
            compare(String(child(sheet, "downloadMessage").color),
                    String(Appearance.systemColor("orange", Appearance.dashboardDark)))
            prayer.assign("adhanDownloadFailed", false)
            compare(String(child(sheet, "downloadMessage").color),
                    String(DashboardSurfaceStyle.textColor(Appearance.dashboardDark, 1)))
        }

        function test_prayerSwitches() {
            const sheet = makeSheetOn({ adhanEnabled: true, adhanPrayerNames: ["Fajr", "Asr"] })
            const expected = { Fajr: true, Dhuhr: false, Asr: true, Maghrib: false, Isha: false }
            for (const name in expected) {
                const row = child(sheet, "prayerSwitch" + name)
                compare(findChild(row, "toggleLabel").text, name)
                compare(findChild(row, "toggleSwitch").checked, expected[name], name)
            }
            click(sheet, findChild(child(sheet, "prayerSwitchDhuhr"), "toggleSwitch"))
            click(sheet, findChild(child(sheet, "prayerSwitchFajr"), "toggleSwitch"))
            compare(ran(["setAdhanPrayerEnabled"]), ["setAdhanPrayerEnabled", "setAdhanPrayerEnabled"])
            // The whole set is stored, sorted; the switches show the feature's set.
            compare(prayer.stored("adhanPrayerNames"), ["Asr", "Dhuhr"])
            verify(findChild(child(sheet, "prayerSwitchDhuhr"), "toggleSwitch").checked)
            verify(!findChild(child(sheet, "prayerSwitchFajr"), "toggleSwitch").checked)
        }

        function test_recordingPicker() {
            const sheet = makeSheetOn({ adhanEnabled: true })
            const menu = findChild(child(sheet, "recordingPicker"), "pickerMenu")
            compare(menu.currentIndex, 0)
            compare(menu.textAt(0), "Choose…")
            const rows = menu.count
            // "Choose…" stands for no recording: nothing is chosen.
            menu.activated(0)
            compare(ran(["selectAdhanRecording", "downloadAdhan"]), ["selectAdhanRecording"])
            compare(prayer.state.hasSelectedAdhanRecordingID, false)
            menu.activated(2)
            compare(ran(["selectAdhanRecording", "downloadAdhan"]),
                    ["selectAdhanRecording", "selectAdhanRecording", "downloadAdhan"])
            verify(prayer.state.selectedAdhanRecordingID.length > 0)
            compare(prayer.stored("selectedAdhanRecordingID"), prayer.state.selectedAdhanRecordingID)
            // Once one is selected the placeholder is gone.
            compare(menu.count, rows - 1)
            compare(menu.currentIndex, 1)
            verify(menu.textAt(0) !== "Choose…")
        }

        function test_volume() {
            const sheet = makeSheetOn({ adhanEnabled: true, adhanVolume: 0.35 })
            const slider = child(sheet, "volumeSlider")
            compare(slider.stepSize, 0.05)
            compare(child(sheet, "volumePercent").text, "35%")
            slider.increase()
            slider.moved()
            compare(ran(["updateAdhanVolume"]), ["updateAdhanVolume"])
            fuzzyCompare(prayer.state.adhanVolume, 0.4, 0.0001)
            fuzzyCompare(prayer.stored("adhanVolume"), 0.4, 0.0001)
            compare(child(sheet, "volumePercent").text, "40%")
            prayer.assign("adhanVolume", 1)
            compare(child(sheet, "volumePercent").text, "100%")
            click(sheet, child(sheet, "chooseSound"))
            compare(ran(["chooseAdhanSound", "choose audio"]), ["chooseAdhanSound", "choose audio"])
        }

        function test_calculationPickersWriteWholeOptions() {
            // JAKIM, Hanafi, one seventh of the night.
            const sheet = makeSheetOn({ prayerCalculation: PrayerSettingsFixtures.calculation(17, 1, 2) })
            // Collapsed whenever it is made.
            verify(!child(sheet, "calculationContent").visible)
            click(sheet, child(sheet, "calculationDisclosure"))
            verify(child(sheet, "calculationContent").visible)

            const method = findChild(child(sheet, "methodPicker"), "pickerMenu")
            const school = findChild(child(sheet, "schoolPicker"), "pickerMenu")
            const latitude = findChild(child(sheet, "highLatitudePicker"), "pickerMenu")
            compare(method.count, 24)
            compare(method.textAt(0), "Automatic · nearest authority")
            compare(method.textAt(23), "Ministry of Awqaf · Jordan")
            compare(method.currentText, "JAKIM calculation")
            compare(school.currentText, "Hanafi")
            compare(latitude.currentText, "One seventh of the night")

            school.activated(0)
            compare(root.calculations, ["17|0|2"])
            compare(prayer.stored("prayerCalculation") !== undefined, true)
            // The feature takes it; the next pick starts from the feature's value.
            compare(school.currentText, "Shafi‘i, Maliki, Hanbali")
            method.activated(0)
            latitude.activated(2)
            compare(root.calculations, ["17|0|2", "-1|0|2", "-1|0|3"])

            verify(child(sheet, "calculationNote").text.indexOf("calculation settings do not override either") > 0)
            click(sheet, child(sheet, "calculationLink0"))
            compare(root.requests.filter(request => request.startsWith("web page")),
                    ["web page https://aladhan.com/calculation-methods"])
        }

        function test_picture() {
            makeSheetOn({ prayer: PrayerSettingsFixtures.schedule("Asr", "15:42", 3600), adhanEnabled: true,
                          prayerUses24Hour: true,
                                    adhanSoundURL: PrayerSettingsFixtures.soundFile(),
                                    adhanDownloadMessage: "Adhan audio downloaded." },
                        { city: "Kuala Lumpur", country: "Malaysia" })

            // The whole section, as it scrolls in the sheet, for the eye.
            for (const dark of [false, true]) {
                const section = createTemporaryObject(sectionComponent, root,
                                                      { prayer: prayer.feature, location: place.feature,
                                                        dark: dark })
                section.Window.window.update()
                waitForRendering(section)
                const whole = grabImage(section)
                compare(whole.width, 476)
                verify(whole.height > 700, "section height " + whole.height)
                checkPicture(whole, "section", false)
                whole.save("/tmp/corvane-prayer-section" + (dark ? "-dark" : "") + ".png")
            }

            // The calculation group open and a download under way, located, for the eye.
            place.assign("useCurrentLocation", true)
            place.assign("locationStatus", "Location denied — allow in System Settings.")
            prayer.assign("adhanDownloading", true)
            prayer.assign("adhanDownloadProgress", 0.42)
            prayer.assign("adhanDownloadDetail", "1.2 MB of 2.8 MB")
            const open = createTemporaryObject(sectionComponent, root, { prayer: prayer.feature,
                                                                         location: place.feature })
            mouseClick(findChild(open, "calculationDisclosure"))
            open.Window.window.update()
            waitForRendering(open)
            const busy = grabImage(open)
            checkPicture(busy, "open section", false)
            busy.save("/tmp/corvane-prayer-section-open.png")
        }

        function checkPicture(image, what, light) {
            const colours = {}
            for (let y = 0; y < image.height; y += 4) {
                for (let x = 0; x < image.width; x += 4)
                    colours[image.pixel(x, y)] = true
            }
            verify(Object.keys(colours).length > 8, what + ": more than a flat fill")
            if (light)
                verify(!colours["#000000"], what + ": no black holes in the light sheet")
        }

        // The section on a new prayer feature holding `values` and a new location feature holding
        // `placeValues`.
        function makeSheetOn(values, placeValues) {
            root.requests = []
            root.calculations = []
            place = LocationFixtures.make(placeValues ?? {})
            place.called.connect(text => root.requests.push(text))
            prayer = PrayerFixtures.make(values ?? {})
            prayer.called.connect(text => root.requests.push(text))
            prayer.state.prayerCalculationChanged.connect(
                        () => root.calculations.push(PrayerSettingsFixtures.stateCalculationKey(prayer.state)))
            const sheet = createTemporaryObject(sectionComponent, root, { prayer: prayer.feature,
                                                                          location: place.feature })
            verify(sheet)
            verify(sheet.section, "the prayer module has its section")
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }
    }
}
