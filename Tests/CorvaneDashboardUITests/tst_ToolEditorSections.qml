import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.DashboardUI
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.Models

// The tool, utility, Quran, calendar, analytics, AI usage and delivery sections in the module
// editor sheet, offscreen on free-standing feature states (the calendar, Quran, analytics, feed
// and other moved sections on features on test parts): what each shows of its state, the requests its controls make, and
// pictures of the sheets.
Rectangle {
    id: root

    width: 700
    height: 1100
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    Component {
        id: featuresComponent
        FeatureRegistry { }
    }
    Component {
        id: sheetComponent
        ModuleEditorSheet { }
    }
    // The calendar and Quran sections as the sheet makes them, each on a feature of its own: a
    // free-standing FeatureRegistry has no feature controllers.
    Component {
        id: calendarSectionComponent
        Rectangle {
            id: calendarCell
            required property CalendarFeatureFixture fixture
            required property DashboardNavigationFeatureFixture navigation
            readonly property Item section: calendarSection

            width: 500
            height: calendarSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: calendarDrafts
            }
            CalendarEditorSection {
                id: calendarSection
                x: 12
                y: 12
                width: parent.width - 24
                dashboardNavigation: calendarCell.navigation.feature
                calendar: calendarCell.fixture.feature
                drafts: calendarDrafts
            }
        }
    }
    Component {
        id: bigCalendarSectionComponent
        Rectangle {
            id: bigCalendarCell
            required property CalendarFeatureFixture fixture
            readonly property Item section: bigCalendarSection

            width: 500
            height: bigCalendarSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: bigCalendarDrafts
            }
            BigCalendarEditorSection {
                id: bigCalendarSection
                x: 12
                y: 12
                width: parent.width - 24
                calendar: bigCalendarCell.fixture.feature
                drafts: bigCalendarDrafts
            }
        }
    }

    Component {
        id: quranSectionComponent
        Rectangle {
            id: quranCell
            required property QuranFeatureFixture fixture
            readonly property Item section: quranSection

            width: 500
            height: quranSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: quranDrafts
            }
            // The section's controls in the sheet's inks, as the sheet hands them.
            Control {
                x: 12
                y: 12
                width: parent.width - 24
                padding: 0
                palette.text: DashboardSurfaceStyle.textColor(false, 0)
                palette.windowText: DashboardSurfaceStyle.textColor(false, 0)
                palette.buttonText: DashboardSurfaceStyle.textColor(false, 0)
                contentItem: QuranEditorSection {
                    id: quranSection
                    quran: quranCell.fixture.feature
                    drafts: quranDrafts
                }
            }
        }
    }

    // A tool's section on a feature of its own, as the sheet makes it.
    Component {
        id: speedTestSectionComponent
        Rectangle {
            id: speedTestCell
            required property SpeedTestFeatureFixture fixture
            readonly property Item section: speedTestSection

            width: 500
            height: speedTestSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: speedTestDrafts
            }
            SpeedtestEditorSection {
                id: speedTestSection
                x: 12
                y: 12
                width: parent.width - 24
                speedTest: speedTestCell.fixture.feature
                drafts: speedTestDrafts
            }
        }
    }

    Component {
        id: newsFeedSectionComponent
        Rectangle {
            id: newsFeedCell
            required property NewsFeedFeatureFixture fixture
            readonly property Item section: newsFeedSection

            width: 500
            height: newsFeedSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            RSSEditorSection {
                id: newsFeedSection
                x: 12
                y: 12
                width: parent.width - 24
                newsFeed: newsFeedCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }

    Component {
        id: translateSectionComponent
        Rectangle {
            id: translateCell
            required property TranslateFeatureFixture fixture
            readonly property Item section: translateSection

            width: 500
            height: translateSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: translateDrafts
            }
            TranslateEditorSection {
                id: translateSection
                x: 12
                y: 12
                width: parent.width - 24
                translate: translateCell.fixture.feature
                drafts: translateDrafts
            }
        }
    }
    Component {
        id: airDropSectionComponent
        Rectangle {
            id: airDropCell
            required property AirDropFeatureFixture fixture
            readonly property Item section: airDropSection

            width: 500
            height: airDropSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: airDropDrafts
            }
            AirDropEditorSection {
                id: airDropSection
                x: 12
                y: 12
                width: parent.width - 24
                airDrop: airDropCell.fixture.feature
                drafts: airDropDrafts
            }
        }
    }
    Component {
        id: colorPickerSectionComponent
        Rectangle {
            id: colorPickerCell
            required property ColorPickerFeatureFixture fixture
            readonly property Item section: colorPickerSection

            width: 500
            height: colorPickerSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: colorPickerDrafts
            }
            ColorPickerEditorSection {
                id: colorPickerSection
                x: 12
                y: 12
                width: parent.width - 24
                colorPicker: colorPickerCell.fixture.feature
                drafts: colorPickerDrafts
            }
        }
    }
    Component {
        id: keepAwakeSectionComponent
        Rectangle {
            id: keepAwakeCell
            required property KeepAwakeFeatureFixture fixture
            readonly property Item section: keepAwakeSection

            width: 500
            height: keepAwakeSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: keepAwakeDrafts
            }
            KeepAwakeEditorSection {
                id: keepAwakeSection
                x: 12
                y: 12
                width: parent.width - 24
                keepAwake: keepAwakeCell.fixture.feature
                drafts: keepAwakeDrafts
            }
        }
    }

    Component {
        id: clipboardSectionComponent
        Rectangle {
            id: clipboardCell
            required property ClipboardFeatureFixture fixture
            readonly property Item section: clipboardSection

            width: 500
            height: clipboardSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: clipboardDrafts
            }
            ClipboardHistoryEditorSection {
                id: clipboardSection
                x: 12
                y: 12
                width: parent.width - 24
                clipboard: clipboardCell.fixture.feature
                drafts: clipboardDrafts
            }
        }
    }

    Component {
        id: voiceMemoSectionComponent
        Rectangle {
            id: voiceMemoCell
            required property VoiceMemoFeatureFixture fixture
            readonly property Item section: voiceMemoSection

            width: 500
            height: voiceMemoSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: voiceMemoDrafts
            }
            AudioRecorderEditorSection {
                id: voiceMemoSection
                x: 12
                y: 12
                width: parent.width - 24
                voiceMemo: voiceMemoCell.fixture.feature
                drafts: voiceMemoDrafts
            }
        }
    }

    Component {
        id: aiUsageSectionComponent
        Rectangle {
            id: aiUsageCell
            required property AIUsageFeatureFixture fixture
            readonly property Item section: aiUsageSection

            width: 500
            height: aiUsageSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: aiUsageDrafts
            }
            // The section's controls in the sheet's inks, as the sheet hands them.
            Control {
                x: 12
                y: 12
                width: parent.width - 24
                padding: 0
                palette.text: DashboardSurfaceStyle.textColor(false, 0)
                palette.windowText: DashboardSurfaceStyle.textColor(false, 0)
                palette.buttonText: DashboardSurfaceStyle.textColor(false, 0)
                contentItem: AIUsageEditorSection {
                    id: aiUsageSection
                    aiUsage: aiUsageCell.fixture.feature
                    drafts: aiUsageDrafts
                }
            }
        }
    }

    Component {
        id: deliverySectionComponent
        Rectangle {
            id: deliveryCell
            required property DeliveryFeatureFixture fixture
            required property string module
            readonly property Item section: deliveryLoader.item

            width: 500
            height: deliveryLoader.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: deliveryDrafts
            }
            Component {
                id: providerSection
                DeliveryEditorSection {
                    delivery: deliveryCell.fixture.feature
                    drafts: deliveryDrafts
                    provider: deliveryCell.module
                }
            }
            Component {
                id: workflowsSection
                WorkflowsEditorSection {
                    delivery: deliveryCell.fixture.feature
                    drafts: deliveryDrafts
                }
            }
            // The section's controls in the sheet's inks, as the sheet hands them.
            Control {
                x: 12
                y: 12
                width: parent.width - 24
                padding: 0
                palette.text: DashboardSurfaceStyle.textColor(false, 0)
                palette.windowText: DashboardSurfaceStyle.textColor(false, 0)
                palette.buttonText: DashboardSurfaceStyle.textColor(false, 0)
                contentItem: Loader {
                    id: deliveryLoader
                    sourceComponent: deliveryCell.module === "workflows" ? workflowsSection : providerSection
                }
            }
        }
    }
    // The text recognition and image converter sections as the sheet makes them, each on a
    // feature of its own whose services never answer.
    Component {
        id: ocrSectionComponent
        Rectangle {
            id: ocrCell
            required property OCRFeatureFixture fixture
            readonly property Item section: ocrSection

            width: 500
            height: ocrSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            OCREditorSection {
                id: ocrSection
                x: 12
                y: 12
                width: parent.width - 24
                ocr: ocrCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    Component {
        id: imageConverterSectionComponent
        Rectangle {
            id: imageConverterCell
            required property ImageConverterFeatureFixture fixture
            readonly property Item section: imageConverterSection

            width: 500
            height: imageConverterSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ImageConverterEditorSection {
                id: imageConverterSection
                x: 12
                y: 12
                width: parent.width - 24
                imageConverter: imageConverterCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    Component {
        id: analyticsSectionComponent
        Rectangle {
            id: analyticsCell
            required property AnalyticsFeatureFixture fixture
            readonly property Item section: analyticsSection

            width: 500
            height: analyticsSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: analyticsDrafts
            }
            // The section's controls in the sheet's inks, as the sheet hands them.
            Control {
                x: 12
                y: 12
                width: parent.width - 24
                padding: 0
                palette.text: DashboardSurfaceStyle.textColor(false, 0)
                palette.windowText: DashboardSurfaceStyle.textColor(false, 0)
                palette.buttonText: DashboardSurfaceStyle.textColor(false, 0)
                contentItem: GoogleAnalyticsEditorSection {
                    id: analyticsSection
                    analytics: analyticsCell.fixture.feature
                    drafts: analyticsDrafts
                }
            }
        }
    }

    TestCase {
        name: "ToolEditorSections"
        when: windowShown

        // Every action of the states the sections are handed: none is left on the model's states.
        readonly property var actions: ({})

        // The values that set features' states rather than the free-standing states.
        readonly property var featureValues: ["calendar", "quran", "analytics", "delivery", "aiUsage", "speedTest",
                                              "keepAwake", "clipboard", "ocr", "imageConverter", "voiceMemo",
                                              "newsFeed", "colorPicker", "airDrop", "translate"]

        // `values` set the states by name; `calendar`, `quran`, `analytics`, `delivery`, `aiUsage`,
        // `speedTest`, `keepAwake`, `clipboard`, `ocr`, `imageConverter`, `voiceMemo`, `newsFeed`,
        // `colorPicker`, `airDrop` and `translate` set those features' states.
        function makeSheet(module, values) {
            root.requests = []
            const features = featuresComponent.createObject(root)
            if (module === "calendar" || module === "bigCalendar")
                return makeCalendarSection(module, values.calendar ?? {})
            if (module === "quran")
                return makeQuranSection(values.quran ?? {})
            if (module === "googleAnalytics")
                return makeAnalyticsSection(values.analytics ?? {})
            if (["github", "gitlab", "jira", "workflows"].includes(module))
                return makeDeliverySection(module, values.delivery ?? {})
            if (module === "aiUsage")
                return makeAIUsageSection(values.aiUsage ?? {})
            if (module === "speedtest")
                return makeFeatureSection(speedTestSectionComponent, SpeedTestFixtures.make(values.speedTest ?? {}),
                                          ["runSpeedTest"])
            if (module === "keepAwake")
                return makeFeatureSection(keepAwakeSectionComponent, KeepAwakeFixtures.make(values.keepAwake ?? {}),
                                          ["startKeepAwake", "stopKeepAwake"])
            if (module === "translate")
                return makeFeatureSection(translateSectionComponent, TranslateFixtures.make(values.translate ?? {}), [])
            if (module === "airdrop")
                return makeFeatureSection(airDropSectionComponent, AirDropFixtures.make(values.airDrop ?? {}),
                                          ["openAirDropPicker"])
            if (module === "colorPicker")
                return makeFeatureSection(colorPickerSectionComponent, ColorPickerFixtures.make(values.colorPicker ?? {}),
                                          ["pickColor", "loadPickedColorsIfNeeded", "clearPickedColors"])
            if (module === "clipboardHistory")
                return makeFeatureSection(clipboardSectionComponent, ClipboardFixtures.make(values.clipboard ?? {}),
                                          ["loadClipboardHistoryIfNeeded", "clearClipboardHistory"])
            if (module === "audioRecorder")
                return makeFeatureSection(voiceMemoSectionComponent, VoiceMemoFixtures.make(values.voiceMemo ?? {}),
                                          ["toggleAudioRecording", "refreshAudioRecordings", "openPrivacySettings"])
            if (module === "ocr" || module === "imageConverter")
                return makeImageToolSection(module, values[module] ?? {})
            if (module === "rss")
                return makeNewsFeedSection(values.newsFeed ?? {})
            for (const state in values) {
                if (featureValues.includes(state))
                    continue
                for (const name in values[state])
                    features[state][name] = values[state][name]
            }
            for (const state in actions) {
                for (const name of actions[state])
                    features[state][name + "Requested"].connect((...args) => root.requests.push(
                        [name].concat(args.map(arg => String(arg))).join(":")))
            }
            const sheet = createTemporaryObject(sheetComponent, root, { module: ModuleNames.module(module), features: features })
            verify(sheet)
            verify(sheet.section, module + " has its section")
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        function makeCalendarSection(module, values) {
            const fixture = CalendarFixtures.make(values)
            fixture.called.connect(text => root.requests.push(text))
            const sheet = module === "calendar"
                ? createTemporaryObject(calendarSectionComponent, root, { fixture: fixture, navigation: DashboardNavigationFixtures.make({}) })
                : createTemporaryObject(bigCalendarSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        // A section on the feature of `fixture`; the feature's `operations` (as "name" or
        // "name:argument") are the requests.
        function makeFeatureSection(component, fixture, operations) {
            fixture.called.connect(text => {
                if (operations.some(name => text === name || text.startsWith(name + ":")))
                    root.requests.push(text)
            })
            const sheet = createTemporaryObject(component, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        // The section's own operations, and the choices they make, are the requests.
        function makeQuranSection(values) {
            const fixture = QuranFixtures.make(values)
            fixture.called.connect(text => {
                if (["openQuranReader", "goToQuranVerseOfDay", "chooseQuranTranslation", "chooseQuranReciter"].includes(text))
                    root.requests.push(text)
            })
            fixture.state.quranTranslationEditionChanged.connect(
                () => root.requests.push("quranTranslationEdition:" + fixture.state.quranTranslationEdition))
            fixture.state.quranReciterChanged.connect(() => root.requests.push("quranReciter:" + fixture.state.quranReciter))
            const sheet = createTemporaryObject(quranSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        // The pages the section opens, the Jira site's typing and the site it stores are the requests.
        function makeDeliverySection(module, values) {
            const fixture = DeliveryFixtures.make(values)
            fixture.called.connect(text => {
                if (text.startsWith("open "))
                    root.requests.push("openWebPage:" + text.slice(5))
                else if (text === "typeJiraWorkspaceURL")
                    root.requests.push(text)
            })
            fixture.state.jiraWorkspaceURLChanged.connect(
                () => root.requests.push("jiraWorkspaceURL:" + fixture.state.jiraWorkspaceURL))
            const sheet = createTemporaryObject(deliverySectionComponent, root, { fixture: fixture, module: module })
            verify(sheet)
            verify(sheet.section, module + " has its section")
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        // The section's refresh is the request.
        function makeAIUsageSection(values) {
            const fixture = AIUsageFixtures.make(values)
            fixture.called.connect(text => {
                if (text === "refreshAIUsageNow")
                    root.requests.push(text)
            })
            const sheet = createTemporaryObject(aiUsageSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        // The section's own operations, the property it stores and the key file it asks for are
        // the requests.
        function makeAnalyticsSection(values) {
            const fixture = AnalyticsFixtures.make(values)
            fixture.called.connect(text => {
                if (["typeGAPropertyID", "chooseGAServiceAccountKey", "loadGAServiceAccountIfNeeded",
                     "disconnectGoogleAnalytics", "refreshGoogleAnalyticsNow", "choose key file"].includes(text))
                    root.requests.push(text)
            })
            fixture.state.gaPropertyIDChanged.connect(() => root.requests.push("gaPropertyID:" + fixture.state.gaPropertyID))
            const sheet = createTemporaryObject(analyticsSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        // The section's own operations and the address it stores are the requests.
        function makeNewsFeedSection(values) {
            const fixture = NewsFeedFixtures.make(values)
            fixture.called.connect(text => {
                if (["typeRSSFeed", "refreshRSS"].includes(text))
                    root.requests.push(text)
            })
            fixture.state.rssFeedURLChanged.connect(() => root.requests.push("rssFeedURL:" + fixture.state.rssFeedURL))
            const sheet = createTemporaryObject(newsFeedSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        // The section's own operations are the requests.
        function makeImageToolSection(module, values) {
            const fixture = module === "ocr" ? OCRFixtures.make(values) : ImageConverterFixtures.make(values)
            fixture.called.connect(text => {
                if (["runOCRFromClipboard", "runOCRFromFile", "runImageConverterFromFile"].includes(text))
                    root.requests.push(text)
            })
            const sheet = createTemporaryObject(module === "ocr" ? ocrSectionComponent : imageConverterSectionComponent,
                                                root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        // A control by its name, or by "box/name" when several share the name.
        function child(sheet, path) {
            let found = sheet.section
            for (const name of path.split("/"))
                found = findChild(found, name)
            verify(found, path)
            return found
        }

        function typeInto(field, keys) {
            field.forceActiveFocus()
            for (const key of keys)
                keyClick(key)
        }

        // Each row: the module, the states' values, the controls pressed or typed into in order
        // ("name" clicks, ["name", keys] types), and the requests that reach the states.
        function test_writes_data() {
            const day = new Date(Date.UTC(2030, 0, 2, 9, 30))
            return [
                { tag: "ocr", module: "ocr", values: {}, presses: ["scanClipboard", "chooseImage"],
                  requests: ["runOCRFromClipboard", "runOCRFromFile"] },
                { tag: "speed test", module: "speedtest", values: { speedTest: { speedTestPhase: "done" } },
                  presses: ["runSpeedTest"], requests: ["runSpeedTest"] },
                { tag: "speed test running", module: "speedtest",
                  values: { speedTest: { speedTestPhase: "downloading" } }, presses: ["runSpeedTest"], requests: [] },
                { tag: "image converter", module: "imageConverter", values: {}, presses: ["chooseImage"],
                  requests: ["runImageConverterFromFile"] },
                { tag: "voice memos", module: "audioRecorder", values: {},
                  presses: ["recordButton", "refreshList", "microphoneSettings"],
                  requests: ["toggleAudioRecording", "refreshAudioRecordings", "openPrivacySettings:Privacy_Microphone"] },
                // Stopping reads the folder again.
                { tag: "voice memos recording", module: "audioRecorder",
                  values: { voiceMemo: { isRecordingAudio: true } }, presses: ["refreshList", "recordButton"],
                  requests: ["toggleAudioRecording", "refreshAudioRecordings"] },
                { tag: "airdrop", module: "airdrop", values: {}, presses: ["chooseFiles"], requests: ["openAirDropPicker"] },
                { tag: "feed", module: "rss", values: { newsFeed: { rssFeedURL: "https://a.example" } },
                  presses: [["feedField", [Qt.Key_Z]], "refreshFeed"],
                  requests: ["typeRSSFeed", "rssFeedURL:https://a.examplez", "refreshRSS"] },
                { tag: "feed loading", module: "rss", values: { newsFeed: { rssBusy: true } },
                  presses: ["refreshFeed"], requests: [] },
                { tag: "clipboard history", module: "clipboardHistory", values: {}, presses: ["clearHistory"],
                  requests: ["loadClipboardHistoryIfNeeded"] },
                { tag: "keep awake an hour", module: "keepAwake", values: {}, presses: ["oneHour"],
                  requests: ["startKeepAwake:3600"] },
                { tag: "keep awake two hours", module: "keepAwake", values: {}, presses: ["twoHours"],
                  requests: ["startKeepAwake:7200"] },
                { tag: "keep awake until off", module: "keepAwake", values: {}, presses: ["untilOff"],
                  requests: ["startKeepAwake:undefined"] },
                { tag: "keep awake on", module: "keepAwake", values: { keepAwake: { keepAwakeUntil: day } },
                  presses: ["stopKeepAwake", "oneHour"], requests: ["stopKeepAwake", "startKeepAwake:3600"] },
                { tag: "colour picker", module: "colorPicker", values: {}, presses: ["pickColor", "clearColors"],
                  requests: ["loadPickedColorsIfNeeded", "pickColor"] },
                { tag: "colour picker with colours", module: "colorPicker",
                  values: { colorPicker: { pickedColors: ["#FF0000"] } }, presses: ["clearColors"],
                  requests: ["loadPickedColorsIfNeeded", "clearPickedColors"] },
                { tag: "big calendar", module: "bigCalendar", values: {}, presses: ["refreshBigCalendar"],
                  requests: ["refreshBigCalendar"] },
                { tag: "calendar", module: "calendar",
                  values: { calendar: { calendarSources: ["/home/me/team.ics"] } },
                  presses: [["addressField", [Qt.Key_A]], "addAddress", "addFile", "removeSource",
                            "calendarAccessButton"],
                  requests: ["addCalendarSource", "message \"a\" is neither a calendar file nor a calendar address.",
                             "chooseCalendarFile", "choose file", "removeCalendarSource", "refreshCalendar"] },
                { tag: "quran", module: "quran", values: {},
                  presses: ["openMushaf", "verseOfDay", ["translationPicker/pickerMenu", [Qt.Key_Down]],
                            ["reciterPicker/pickerMenu", [Qt.Key_Down]]],
                  requests: ["openQuranReader", "openQuranReader", "goToQuranVerseOfDay", "chooseQuranTranslation",
                             "quranTranslationEdition:en.sahih", "chooseQuranReciter",
                             "quranReciter:" + UtilityEditorTexts.quranReciters[1]] },
                { tag: "analytics", module: "googleAnalytics", values: {},
                  presses: [["propertyField", [Qt.Key_1]], "keyButton", "refreshNow"],
                  requests: ["loadGAServiceAccountIfNeeded", "typeGAPropertyID", "gaPropertyID:1",
                             "chooseGAServiceAccountKey", "choose key file"] },
                { tag: "analytics connected", module: "googleAnalytics",
                  values: { analytics: { gaPropertyID: "123", gaServiceAccountEmail: "r@p.iam.example" } },
                  presses: ["refreshNow", "disconnect"],
                  requests: ["loadGAServiceAccountIfNeeded", "refreshGoogleAnalyticsNow", "disconnectGoogleAnalytics"] },
                { tag: "ai usage", module: "aiUsage", values: {}, presses: ["refreshBalances"],
                  requests: ["refreshAIUsageNow"] },
                { tag: "github", module: "github", values: {}, presses: ["pullRequests", "issues", "notifications"],
                  requests: ["openWebPage:https://github.com/pulls", "openWebPage:https://github.com/issues",
                             "openWebPage:https://github.com/notifications"] },
                { tag: "gitlab on its own server", module: "gitlab",
                  values: { delivery: { deliveryGitLabHost: "https://git.corp.example" } },
                  presses: ["mergeRequests", "pipelines"],
                  requests: ["openWebPage:https://git.corp.example/dashboard/merge_requests",
                             "openWebPage:https://git.corp.example/dashboard/pipelines"] },
                { tag: "jira without a site", module: "jira", values: {},
                  presses: ["openJira", ["jiraField", [Qt.Key_X]], "openJira"],
                  requests: ["openWebPage:https://id.atlassian.com/", "typeJiraWorkspaceURL", "jiraWorkspaceURL:x",
                             "openWebPage:x"] },
                { tag: "workflows", module: "workflows",
                  values: { delivery: { jiraWorkspaceURL: "https://team.atlassian.net" } },
                  presses: ["openJira", "gitHubBox/pullRequests", "gitLabBox/mergeRequests"],
                  requests: ["openWebPage:https://team.atlassian.net", "openWebPage:https://github.com/pulls",
                             "openWebPage:https://gitlab.com/dashboard/merge_requests"] },
            ]
        }
        function test_writes(data) {
            const sheet = makeSheet(data.module, data.values)
            for (const press of data.presses) {
                if (typeof press === "string") {
                    const control = child(sheet, press)
                    verify(control.visible, press + " is shown")
                    mouseClick(control)
                    continue
                }
                typeInto(child(sheet, press[0]), press[1])
            }
            compare(root.requests, data.requests)
        }

        // What a section shows of its state: the text of a child, or whether it is visible.
        function test_shows_data() {
            return [
                { tag: "speed figures", module: "speedtest",
                  values: { speedTest: { speedTestPhase: "failed", speedTestDownloadMbps: 945.6, speedTestPingMs: 12.5 } },
                  checks: [["download", "value", "946 Mbps"], ["ping", "value", "13 ms"], ["runSpeedTest", "text", "Run speed test"]] },
                { tag: "speed idle", module: "speedtest", values: {},
                  checks: [["download", "visible", false], ["ping", "visible", false]] },
                { tag: "speed running", module: "speedtest", values: { speedTest: { speedTestPhase: "uploading" } },
                  checks: [["runSpeedTest", "text", "Testing…"], ["runSpeedTest", "enabled", false], ["upload", "visible", false]] },
                { tag: "translation", module: "translate",
                  values: { translate: { translateSource: "auto", translateTarget: "de" } },
                  checks: [["source", "value", "Auto-detect"], ["target", "value", "de"], ["lastResult", "visible", false]] },
                { tag: "lossless format", module: "imageConverter",
                  values: { imageConverter: { imageConverterFormat: "png" } },
                  checks: [["format", "value", "PNG"], ["quality", "visible", false], ["lastSaved", "visible", false]] },
                { tag: "lossy format", module: "imageConverter",
                  values: { imageConverter: { imageConverterFormat: "jpeg", imageConverterQuality: 89.9 } },
                  checks: [["quality", "value", "89%"]] },
                { tag: "recording", module: "audioRecorder", values: { voiceMemo: { isRecordingAudio: true } },
                  checks: [["recordButton", "text", "Stop recording"], ["refreshList", "enabled", false], ["memos", "value", "0"]] },
                { tag: "feed", module: "rss", values: { newsFeed: { rssFeedTitle: "" } },
                  checks: [["feedTitle", "value", "—"], ["items", "value", "0"]] },
                { tag: "empty history", module: "clipboardHistory", values: {},
                  checks: [["savedItems", "value", "0"], ["clearHistory", "enabled", false]] },
                { tag: "calendar refused", module: "bigCalendar", values: {},
                  checks: [["deniedWarning", "visible", false], ["eventCount", "value", "0"]] },
                { tag: "calendar problem", module: "calendar",
                  values: { calendar: { calendarSources: ["/home/me/team.ics"],
                                        calendarProblems: ["team.ics: The file does not exist."] } },
                  checks: [["sourceName", "text", "team.ics"], ["sourceProblem", "text", "The file does not exist."],
                           ["noSources", "visible", false]] },
                { tag: "no calendars added", module: "calendar", values: {}, checks: [["noSources", "visible", true]] },
                { tag: "quran", module: "quran",
                  values: { quran: { quranSurahNumber: 2, quranAyahNumber: 255, quranBookmarks: ["1:1", "2:3"],
                                     quranError: "Couldn't load the surah list — check your connection." } },
                  checks: [["reading", "value", "Surah 2 2:255"], ["bookmarks", "value", "2"],
                           ["quranError", "visible", true]] },
                { tag: "analytics without key", module: "googleAnalytics", values: {},
                  checks: [["keyButton", "text", "Choose key file…"], ["disconnect", "visible", false],
                           ["grantViewer", "visible", false], ["refreshNow", "enabled", false], ["status", "visible", false]] },
                { tag: "analytics with key", module: "googleAnalytics",
                  values: { analytics: { gaPropertyID: "123", gaServiceAccountEmail: "r@p.iam.example",
                                         gaStatus: "That isn't a GA4 property ID" } },
                  checks: [["keyButton", "text", "Replace key file…"], ["accountEmail", "text", "r@p.iam.example"],
                           ["refreshNow", "enabled", true], ["status", "visible", true]] },
                { tag: "no usage", module: "aiUsage", values: {},
                  checks: [["codexUnavailable", "visible", true], ["codexBlock", "visible", false],
                           ["claudeBlock", "visible", false], ["noneDetected", "visible", true]] },
                { tag: "gitlab", module: "gitlab", values: {},
                  checks: [["pullRequests", "visible", false], ["mergeRequests", "visible", true],
                           ["jiraField", "visible", false]] },
                { tag: "jira", module: "jira", values: { delivery: { jiraWorkspaceURL: "https://team.atlassian.net" } },
                  checks: [["jiraField", "text", "https://team.atlassian.net"], ["pullRequests", "visible", false],
                           ["mergeRequests", "visible", false]] },
            ]
        }
        function test_shows(data) {
            const sheet = makeSheet(data.module, data.values)
            for (const check of data.checks)
                compare(child(sheet, check[0])[check[1]], check[2], check[0] + "." + check[1])
        }

        function test_pictures() {
            const values = {
                speedTest: { speedTestPhase: "done", speedTestDownloadMbps: 312.4, speedTestUploadMbps: 48.2,
                             speedTestPingMs: 12.5 },
                calendar: { calendarSources: ["/home/me/team.ics", "webcal://cal.example/private/a.ics"],
                            calendarProblems: ["team.ics: The file does not exist."] },
                analytics: { gaPropertyID: "123456789", gaServiceAccountEmail: "reader@project.iam.example" },
                quran: { quranSurahNumber: 2, quranAyahNumber: 255 },
                delivery: {}
            }
            for (const module of ["speedtest", "calendar", "googleAnalytics", "quran", "aiUsage", "workflows", "jira",
                                  "keepAwake", "rss"]) {
                const sheet = makeSheet(module, values)
                const image = grabImage(sheet)
                compare(image.width, 500)
                // The keep-awake section on its own is an introduction and a row of buttons.
                verify(image.height > (module === "keepAwake" ? 80 : 150), module + " is taller than its frame")
                image.save("/tmp/corvane-editor-" + module + ".png")
                const colours = {}
                for (let y = 0; y < image.height; y += 4) {
                    for (let x = 0; x < image.width; x += 4)
                        colours[image.pixel(x, y)] = true
                }
                verify(Object.keys(colours).length > 8, module + ": more than a flat fill")
                verify(!colours["#000000"], module + ": no black holes in the light sheet")
            }
        }
    }
}
