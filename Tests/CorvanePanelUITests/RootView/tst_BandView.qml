import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.Models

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
                { tag: "clipboard", module: Module.Shortcuts, view: "ShortcutsBand", height: 116 },
                { tag: "aiUsage", module: Module.AiUsage, view: "AIBalanceBand", height: 158 },
                { tag: "workflows", module: Module.Workflows, view: "DeliveryBand", height: 112 },
                { tag: "clickUp", module: Module.ClickUp, view: "ClickUpBand", height: 112 },
                { tag: "dictionary", module: Module.Dictionary, view: "DictionaryBand", height: 88 },
                { tag: "lyrics", module: Module.Lyrics, view: "LyricsBand", height: 65 },
                { tag: "devtools", module: Module.DevTools, view: "DevToolsBand", height: 132 },
                { tag: "ocr", module: Module.Ocr, view: "OCRBand", height: 150 },
                { tag: "speedtest", module: Module.Speedtest, view: "SpeedTestBand", height: 150 },
                { tag: "translate", module: Module.Translate, view: "TranslateBand", height: 196 },
                { tag: "imageConverter", module: Module.ImageConverter, view: "ImageConverterBand", height: 180 },
                { tag: "pdfEditor", module: Module.PdfEditor, view: "PDFQuickEditBand", height: 164 },
                { tag: "audioRecorder", module: Module.AudioRecorder, view: "RecorderBand", height: 176, empty: "memoStatus" },
                { tag: "airdrop", module: Module.Airdrop, view: "AirDropBand", height: 112 },
                { tag: "rss", module: Module.Rss, view: "RSSBand", height: 176 },
                { tag: "bigCalendar", module: Module.BigCalendar, view: "BigCalendarBand", height: 236, empty: "bigCalendarPrompt" },
                { tag: "googleAnalytics", module: Module.GoogleAnalytics, view: "GoogleAnalyticsBand", height: 168 },
                { tag: "smartHome", module: Module.SmartHome, view: "SmartHomeBand", height: 150, empty: "smartHomeSetup" },
                { tag: "computerAgent", module: Module.ComputerAgent, view: "", height: 0 },
                { tag: "agentStatus", module: Module.AgentStatus, view: "", height: 0 },
                { tag: "calendar", module: Module.Calendar, view: "", height: 0 },
            ]
        }

        function test_eachBandGetsItsView(data) {
            const band = makeBand(data.module)
            // Nothing set up yet: the height of its empty state, by the rule the panel's
            // window is sized with, under the height it has once set up.
            const height = data.empty ? BandViewLogic.heightOf(data.module, false, 0, false, false, true) : data.height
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
            const band = makeBand(Module.Lyrics, { hasChosenHeight: true, chosenHeight: 65 })
            compare(band.height, 65)
            band.lyrics.toggleLyricsFocus()
            compare(band.height, 112)
            compare(band.view.height, 112)
            band.chosenHeight = 160
            compare(band.height, 160)
            band.hasChosenHeight = false
            compare(band.height, 112)
            const translate = makeBand(Module.Translate, { hasChosenHeight: true, chosenHeight: 300 })
            compare(translate.height, 196)
        }

        function test_pdfBandGrowsWithItsDocument() {
            let opened = 0
            const fixture = PDFQuickEditFixtures.make({})
            const band = makeBand(Module.PdfEditor, { pdfQuickEdit: fixture.feature })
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
