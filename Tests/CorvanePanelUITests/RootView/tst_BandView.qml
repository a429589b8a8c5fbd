import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The band view over feature states of its own and calendar and smart-home features on test
// parts: every band module gets its own view at its height, cut at its edges; the rest leave an
// empty row.
Item {
    id: root

    width: 680
    height: 700

    Component {
        id: modelComponent
        FeatureRegistry { }
    }

    Component {
        id: bandComponent
        BandView { width: 680 }
    }


    TestCase {
        name: "BandView"
        when: windowShown

        function makeBand(module, extra) {
            // Not temporary: it outlives the band, which reads it until it is gone.
            const model = modelComponent.createObject(root)
            // Free-standing feature states have no controllers: the calendar, the smart home, the
            // PDF quick editor, the lyrics, the speed test, the dictionary, text recognition, the
            // image converter and the voice memos come from fixtures.
            const calendar = CalendarFixtures.make({}).feature
            const smartHome = SmartHomeFixtures.make({}).feature
            const pdfQuickEdit = PDFQuickEditFixtures.make({}).feature
            const lyrics = LyricsFixtures.make({}).feature
            const speedTest = SpeedTestFixtures.make({}).feature
            const properties = Object.assign({ module: module, features: model, calendar: calendar, smartHome: smartHome,
                                               pdfQuickEdit: pdfQuickEdit, lyrics: lyrics, speedTest: speedTest,
                                               dictionary: DictionaryFixtures.make({}).feature,
                                               ocr: OCRFixtures.make({}).feature,
                                               imageConverter: ImageConverterFixtures.make({}).feature,
                                               voiceMemo: VoiceMemoFixtures.make({}).feature }, extra || {})
            const band = createTemporaryObject(bandComponent, root, properties)
            verify(band)
            return band
        }

        function test_eachBandGetsItsView_data() {
            return [
                // The raw values: shortcuts is "clipboard", the developer tools "devtools".
                { tag: "clipboard", view: "ShortcutsBand", height: 116 },
                { tag: "aiUsage", view: "AIBalanceBand", height: 158 },
                { tag: "workflows", view: "DeliveryBand", height: 112 },
                { tag: "clickUp", view: "ClickUpBand", height: 112 },
                { tag: "dictionary", view: "DictionaryBand", height: 88 },
                { tag: "lyrics", view: "LyricsBand", height: 65 },
                { tag: "devtools", view: "DevToolsBand", height: 132 },
                { tag: "ocr", view: "OCRBand", height: 150 },
                { tag: "speedtest", view: "SpeedTestBand", height: 150 },
                { tag: "translate", view: "TranslateBand", height: 196 },
                { tag: "imageConverter", view: "ImageConverterBand", height: 180 },
                { tag: "pdfEditor", view: "PDFQuickEditBand", height: 164 },
                { tag: "audioRecorder", view: "RecorderBand", height: 176, empty: "memoStatus" },
                { tag: "airdrop", view: "AirDropBand", height: 112 },
                { tag: "rss", view: "RSSBand", height: 176 },
                { tag: "bigCalendar", view: "BigCalendarBand", height: 236, empty: "bigCalendarPrompt" },
                { tag: "googleAnalytics", view: "GoogleAnalyticsBand", height: 168 },
                { tag: "smartHome", view: "SmartHomeBand", height: 150, empty: "smartHomeSetup" },
                { tag: "computerAgent", view: "", height: 0 },
                { tag: "agentStatus", view: "", height: 0 },
                { tag: "calendar", view: "", height: 0 },
            ]
        }

        function test_eachBandGetsItsView(data) {
            const band = makeBand(data.tag)
            // Nothing set up yet: the height of its empty state, by the rule the panel's
            // window is sized with, under the height it has once set up.
            const height = data.empty ? BandViewLogic.heightOf(data.tag, false, 0, false, false, true) : data.height
            compare(band.unconfigured, !!data.empty)
            if (data.empty)
                verify(height > 0 && height < data.height, "unconfigured height " + height)
            compare(band.height, height)
            verify(band.clip)
            if (data.view === "") {
                compare(band.view, null)
                return
            }
            verify(band.view)
            compare(band.view.objectName, data.view)
            compare(band.view.width, 680)
            compare(band.view.height, height)
            // The stand-in bands take nothing; the lyrics band reads the lyrics feature.
            if (data.view === "LyricsBand")
                compare(band.view.lyrics, band.lyrics)
            if (data.empty)
                emptyStateFits(band, data.empty)
        }

        // The empty state shows whole inside the band, with little room left under it.
        function emptyStateFits(band, name) {
            const item = findChild(band.view, name)
            verify(item && item.visible, name + " shows")
            const needed = Math.max(item.implicitHeight, item.height)
            const top = item.mapToItem(band, 0, 0).y
            // A prompt that fills the room below the header centres its content there.
            const contentTop = top + (item.height - needed) / 2
            verify(contentTop >= 0, name + " starts at " + contentTop)
            verify(contentTop + needed <= band.height, name + " ends at " + (contentTop + needed) + " of " + band.height)
            verify(band.height - (top + item.height) <= 24, name + " leaves " + (band.height - top - item.height) + " below")
            verify(item.height - item.implicitHeight <= 24 || item.implicitHeight === 0,
                   name + " is " + item.height + " tall for " + item.implicitHeight)
        }

        function test_lyricsFollowsItsStepAndFocus() {
            const band = makeBand("lyrics", { hasChosenHeight: true, chosenHeight: 65 })
            compare(band.height, 65)
            band.lyrics.toggleLyricsFocus()
            compare(band.height, 112)
            compare(band.view.height, 112)
            band.chosenHeight = 160
            compare(band.height, 160)
            band.hasChosenHeight = false
            compare(band.height, 112)
            const translate = makeBand("translate", { hasChosenHeight: true, chosenHeight: 300 })
            compare(translate.height, 196)
        }

        function test_pdfBandGrowsWithItsDocument() {
            let opened = 0
            const fixture = PDFQuickEditFixtures.make({})
            const band = makeBand("pdfEditor", { pdfQuickEdit: fixture.feature })
            band.pdfDocumentOpened.connect(() => ++opened)
            compare(band.height, 164)
            // The band reads the PDF quick editor's state, and an open document makes it tall.
            compare(band.view.pdfQuickEdit, fixture.feature)
            fixture.assign("pdfDocumentOpen", true)
            compare(band.height, 570)
            // The band says a document opened, so the panel can open around it.
            compare(opened, 1)
            fixture.assign("pdfDocumentOpen", false)
            compare(band.height, 164)
        }
    }
}
