import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Features
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.InformationEditorsTesting
import Corvane.Models

// The information modules' sections in the editor sheet, offscreen on free-standing feature
// states: what each shows for its state, the actions and writes each hands to the model, and
// a picture of each.
Rectangle {
    id: root

    width: 700
    height: 1200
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
    // The weather section as the sheet makes it, on a weather feature of its own: a
    // free-standing FeatureRegistry has no feature controllers.
    Component {
        id: weatherSectionComponent
        Rectangle {
            property alias section: weatherSection
            property alias drafts: weatherDrafts
            width: 500
            height: weatherSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            WeatherEditorSection {
                id: weatherSection
                x: 12
                y: 12
                width: parent.width - 24
                location: locationFixture.feature
                weather: fixture.feature
                drafts: ModuleEditorDrafts { id: weatherDrafts }
            }
            required property LocationFeatureFixture locationFixture
            required property WeatherFeatureFixture fixture
        }
    }

    // The market sections as the sheet makes them, in its inks, on a markets feature of their own.
    component MarketsCell: Rectangle {
        id: cell
        required property MarketsFeatureFixture fixture
        readonly property ModuleEditorDrafts drafts: ModuleEditorDrafts { }
        property Item section: null
        default property alias sectionSlot: frame.contentItem
        width: 500
        height: (section?.implicitHeight ?? 0) + 24
        color: DashboardSurfaceStyle.windowColor(false)
        Control {
            id: frame
            x: 12
            y: 12
            width: parent.width - 24
            padding: 0
            palette.text: DashboardSurfaceStyle.textColor(false, 0)
            palette.windowText: DashboardSurfaceStyle.textColor(false, 0)
            palette.buttonText: DashboardSurfaceStyle.textColor(false, 0)
        }
    }
    Component {
        id: stocksSectionComponent
        MarketsCell {
            id: stocksCell
            section: stocksSection
            StocksEditorSection {
                id: stocksSection
                markets: stocksCell.fixture.feature
                drafts: stocksCell.drafts
            }
        }
    }
    Component {
        id: cryptoSectionComponent
        MarketsCell {
            id: cryptoCell
            section: cryptoSection
            CryptoEditorSection {
                id: cryptoSection
                markets: cryptoCell.fixture.feature
                drafts: cryptoCell.drafts
            }
        }
    }
    Component {
        id: currencySectionComponent
        MarketsCell {
            id: currencyCell
            section: currencySection
            CurrencyEditorSection {
                id: currencySection
                markets: currencyCell.fixture.feature
                drafts: currencyCell.drafts
            }
        }
    }

    // The football sections as the sheet makes them, in its inks, on a football feature of
    // their own; the clock form of kick-off times is the prayer feature's.
    component FootballCell: Rectangle {
        id: footballCell
        required property FootballFeatureFixture fixture
        readonly property ModuleEditorDrafts drafts: ModuleEditorDrafts { }
        readonly property PrayerFeatureFixture prayer: PrayerFixtures.make({})
        property Item section: null
        default property alias sectionSlot: footballFrame.contentItem
        width: 500
        height: (section?.implicitHeight ?? 0) + 24
        color: DashboardSurfaceStyle.windowColor(false)
        Control {
            id: footballFrame
            x: 12
            y: 12
            width: parent.width - 24
            padding: 0
            palette.text: DashboardSurfaceStyle.textColor(false, 0)
            palette.windowText: DashboardSurfaceStyle.textColor(false, 0)
            palette.buttonText: DashboardSurfaceStyle.textColor(false, 0)
        }
    }
    Component {
        id: leagueTableSectionComponent
        FootballCell {
            id: tableCell
            section: tableSection
            LeagueTableEditorSection {
                id: tableSection
                football: tableCell.fixture.feature
                drafts: tableCell.drafts
            }
        }
    }
    Component {
        id: fixturesSectionComponent
        FootballCell {
            id: fixturesCell
            section: fixturesSection
            FixturesEditorSection {
                id: fixturesSection
                football: fixturesCell.fixture.feature
                prayer: fixturesCell.prayer.feature
                drafts: fixturesCell.drafts
            }
        }
    }

    // The dictionary section as the sheet makes it, on a dictionary feature of its own.
    // The camera section as the sheet makes it, on a camera feature of its own.
    Component {
        id: cameraSectionComponent
        Rectangle {
            id: cameraCell
            required property CameraFeatureFixture fixture
            property alias section: cameraSection
            width: 500
            height: cameraSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            CameraEditorSection {
                id: cameraSection
                x: 12
                y: 12
                width: parent.width - 24
                camera: cameraCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    // The screen-time section as the sheet makes it, on a screen-time feature of its own.
    Component {
        id: screenTimeSectionComponent
        Rectangle {
            id: screenTimeCell
            required property ScreenTimeFeatureFixture fixture
            property alias section: screenTimeSection
            width: 500
            height: screenTimeSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ScreenTimeEditorSection {
                id: screenTimeSection
                x: 12
                y: 12
                width: parent.width - 24
                screenTime: screenTimeCell.fixture.feature
                drafts: ModuleEditorDrafts { }
            }
        }
    }
    Component {
        id: dictionarySectionComponent
        Rectangle {
            id: dictionaryCell
            required property DictionaryFeatureFixture fixture
            property alias section: dictionarySection
            readonly property ModuleEditorDrafts drafts: ModuleEditorDrafts { }
            width: 500
            height: dictionarySection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            DictionaryEditorSection {
                id: dictionarySection
                x: 12
                y: 12
                width: parent.width - 24
                dictionary: dictionaryCell.fixture.feature
                drafts: dictionaryCell.drafts
            }
        }
    }

    TestCase {
        name: "InformationEditorSections"
        when: windowShown

        function record(state, names) {
            for (const name of names)
                state[name + "Requested"].connect((...args) => root.requests.push([name].concat(args).join(":")))
        }

        function makeSheet(module, features) {
            root.requests = []
            const sheet = createTemporaryObject(sheetComponent, root, { module: ModuleNames.module(module), features: features })
            verify(sheet)
            verify(sheet.section, module + " has its section")
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        function child(sheet, name) {
            const found = findChild(sheet.section, name)
            verify(found, name)
            return found
        }

        // Types into a field as the user does, then presses Return.
        function typeAndReturn(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const c of text)
                keyClick(c)
            keyClick(Qt.Key_Return)
        }

        // `operations` of the fixture's feature are the requests.
        function makeMarketsSheet(module, fixture, operations) {
            root.requests = []
            fixture.called.connect(text => {
                if ((operations ?? []).includes(text))
                    root.requests.push(text)
            })
            const component = module === "stocks" ? stocksSectionComponent
                            : module === "crypto" ? cryptoSectionComponent : currencySectionComponent
            const sheet = createTemporaryObject(component, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        // `operations` of the fixture's feature are the requests.
        function makeFootballSheet(module, fixture, operations) {
            root.requests = []
            fixture.called.connect(text => {
                if ((operations ?? []).includes(text))
                    root.requests.push(text)
            })
            const component = module === "leagueTable" ? leagueTableSectionComponent : fixturesSectionComponent
            const sheet = createTemporaryObject(component, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        // `operations` of the fixture's feature are the requests.
        function makeDictionarySheet(fixture, operations) {
            root.requests = []
            fixture.called.connect(text => {
                if ((operations ?? []).includes(text))
                    root.requests.push(text)
            })
            const sheet = createTemporaryObject(dictionarySectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        function makeCameraSheet(fixture, operations) {
            root.requests = []
            fixture.called.connect(text => {
                if ((operations ?? []).includes(text))
                    root.requests.push(text)
            })
            const sheet = createTemporaryObject(cameraSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        function makeScreenTimeSheet(fixture, operations) {
            root.requests = []
            fixture.called.connect(text => {
                if ((operations ?? []).includes(text))
                    root.requests.push(text)
            })
            const sheet = createTemporaryObject(screenTimeSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        function makeWeatherSheet(place, fixture) {
            root.requests = []
            const sheet = createTemporaryObject(weatherSectionComponent, root, { locationFixture: place, fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        function test_weather() {
            // The place mode is the location feature's: its source gives access and never answers.
            const place = LocationFixtures.make({})
            const fixture = WeatherFixtures.make({})
            const sheet = makeWeatherSheet(place, fixture)
            place.called.connect(text => root.requests.push(text))
            fixture.called.connect(text => root.requests.push(text))
            compare(child(sheet, "currentLocation").text, "Use current location")
            verify(!child(sheet, "refreshLocation").visible)
            verify(!child(sheet, "locationPlace").visible)
            verify(!child(sheet, "locationStatus").visible)
            verify(!child(sheet, "weatherNow").visible)
            verify(!child(sheet, "weatherError").visible)
            mouseClick(child(sheet, "currentLocation"))

            verify(place.state.useCurrentLocation, "switched on, and locating")
            compare(child(sheet, "currentLocation").text, "Using current location")
            verify(child(sheet, "refreshLocation").visible)
            verify(child(sheet, "locationStatus").visible)
            verify(!child(sheet, "locationPlace").visible, "no place found yet")
            place.assign("locationPlaceName", "Shah Alam")
            verify(child(sheet, "locationPlace").visible)
            mouseClick(child(sheet, "refreshLocation"))
            place.assign("locationStatus", "Location unavailable.")
            verify(child(sheet, "locationStatus").visible)
            verify(!child(sheet, "openLocationSettings").visible)
            place.assign("locationStatus", "Location denied — allow in Settings.")
            verify(child(sheet, "openLocationSettings").visible)
            mouseClick(child(sheet, "openLocationSettings"))

            mouseClick(findChild(child(sheet, "units"), "segment1"))
            verify(fixture.state.weatherUsesFahrenheit, "the unit is the feature's at once")
            compare(fixture.stored("weatherUsesFahrenheit"), true)
            const city = child(sheet, "cityField")
            typeAndReturn(city, " Ipoh ")
            compare(fixture.state.weatherCity, "", "typing stays a draft of the section")
            compare(fixture.stored("weatherCity"), undefined)
            mouseClick(child(sheet, "saveWeatherPlace"))
            compare(fixture.state.weatherCity, "Ipoh", "saved trimmed")
            compare(fixture.stored("weatherCity"), "Ipoh")
            compare(fixture.stored("weatherCountry"), "")
            fixture.assign("weatherError", "Weather unavailable")
            verify(child(sheet, "weatherError").visible)
            compare(place.stored("useCurrentLocation"), true)
            compare(root.requests, ["switchCurrentLocation", "requestCurrentLocation", "requestCurrentLocation",
                                    "privacy Privacy_LocationServices", "changeWeatherUnits",
                                    "saveWeatherLocation", "refreshWeather"])
        }

        // "Done" keeps a typed place as "Save and refresh" would, and stores nothing untouched.
        function test_weatherDoneKeepsTheTypedPlace() {
            const place = LocationFixtures.make({})
            const fixture = WeatherFixtures.make({})
            const sheet = makeWeatherSheet(place, fixture)
            fixture.called.connect(text => root.requests.push(text))
            sheet.drafts.commit()
            compare(root.requests, [], "nothing typed: nothing saved")
            typeAndReturn(child(sheet, "cityField"), "Ipoh")
            typeAndReturn(child(sheet, "countryField"), "Malaysia")
            compare(fixture.state.weatherCity, "")
            sheet.drafts.commit()
            compare(fixture.state.weatherCity, "Ipoh")
            compare(fixture.state.weatherCountry, "Malaysia")
            compare(fixture.stored("weatherCity"), "Ipoh")
            compare(root.requests, ["saveWeatherLocation", "refreshWeather"])
        }

        function test_football_data() {
            return [{ tag: "league table", module: "leagueTable", rows: "standingRow" },
                    { tag: "fixtures", module: "fixtures", rows: "fixtureRow" }]
        }
        function test_football(data) {
            const football = FootballFixtures.make({})
            const sheet = makeFootballSheet(data.module, football, ["refreshFootball"])
            compare(child(sheet, "footballEmpty").text, "Loading…")
            football.assign("footballError", "League data unavailable")
            compare(child(sheet, "footballEmpty").text, "League data unavailable")
            mouseClick(child(sheet, "refreshFootball"))
            compare(child(sheet, "footballEmpty").text, "Loading…", "a refresh clears the failure")
            const picker = child(sheet, "leaguePicker")
            compare(picker.currentText, "Premier League")
            picker.activated(2)
            compare(football.state.footballLeague, InformationEditorTexts.leagues()[2], "the pick switches the league")
            compare(football.stored("footballLeague"), InformationEditorTexts.leagues()[2])
            compare(picker.currentText, "LaLiga")
            compare(root.requests, ["refreshFootball"])
        }

        function test_markets_data() {
            return [
                { tag: "stocks", module: "stocks", draft: "stockDraft", typed: " aapl.us", add: "addStock",
                  remove: "removeStock", refresh: "refreshStocks", list: "stockSymbols", added: "X", removed: "AAPL",
                  fields: { stockSymbols: ["AAPL"] } },
                { tag: "crypto", module: "crypto", draft: "cryptoDraft", typed: "Bitcoin ", add: "addCrypto",
                  remove: "removeCrypto", refresh: "refreshCrypto", list: "cryptoIDs", added: "x", removed: "bitcoin",
                  fields: { cryptoIDs: ["bitcoin"] } },
                { tag: "currency", module: "currency", draft: "currencyDraft", typed: "eur", add: "addCurrencySymbol",
                  remove: "removeCurrencySymbol", refresh: "refreshCurrency", list: "currencySymbols", added: "X",
                  removed: "EUR", fields: { currencyRates: [InformationEditorFixtures.rate("EUR", 0.921)] } },
            ]
        }
        function test_markets(data) {
            const fixture = MarketsFixtures.make(data.fields)
            const sheet = makeMarketsSheet(data.module, fixture, [data.add, data.remove, data.refresh])
            const field = child(sheet, "addField")
            const add = child(sheet, "addButton")
            verify(!add.enabled)
            // Blanks keep the button off, yet Return still hands them over and empties the field.
            typeAndReturn(field, "  ")
            compare(sheet.drafts[data.draft], "")
            // A listed entry, typed otherwise, is not added again.
            typeAndReturn(field, data.typed)
            compare(sheet.drafts[data.draft], "")
            compare(field.text, "")
            sheet.drafts[data.draft] = "x"
            verify(add.enabled)
            mouseClick(add)
            compare(sheet.drafts[data.draft], "")
            verify(fixture.state[data.list].includes(data.added))
            mouseClick(child(sheet, "removeEntry"))
            verify(!fixture.state[data.list].includes(data.removed))
            mouseClick(child(sheet, "refreshMarket"))
            compare(root.requests, [data.add, data.add, data.add, data.refresh, data.remove, data.refresh])
        }

        // The source line wraps onto two lines in the sheet's width; the failure under it keeps
        // clear of it.
        function test_marketFooterLines_data() {
            return [
                { tag: "stocks", module: "stocks", error: { stockError: "Stock data unavailable" } },
                { tag: "crypto", module: "crypto", error: { cryptoError: "Crypto data unavailable" } },
                { tag: "currency", module: "currency", error: { currencyError: "Currency data unavailable" } },
            ]
        }
        function test_marketFooterLines(data) {
            const sheet = makeMarketsSheet(data.module, MarketsFixtures.make(data.error))
            // As wide as the sheet's form leaves its section.
            sheet.width = 452
            sheet.Window.window.update()
            waitForRendering(sheet)
            const source = child(sheet, "marketSource")
            const error = child(sheet, "marketError")
            verify(error.visible)
            verify(!source.truncated)
            const sourceBottom = source.mapToItem(sheet, 0, source.height).y
            const errorTop = error.mapToItem(sheet, 0, 0).y
            verify(source.height >= source.contentHeight - 0.5, "source " + source.height + " for " + source.contentHeight)
            verify(sourceBottom <= errorTop + 0.5, "the source ends at " + sourceBottom + ", the error starts at " + errorTop)
        }

        function test_marketRows() {
            const market = MarketsFixtures.make({ stockSymbols: ["AAPL", "SPY"],
                                                  stockQuotes: [InformationEditorFixtures.stock("AAPL", 190.5)],
                                                  stockError: "Stock data unavailable", cryptoIDs: ["bitcoin"] })
            const sheet = makeMarketsSheet("stocks", market)
            const rows = findChild(sheet.section, "stockRows")
            compare(rows.count, 2)
            compare(findChild(rows.itemAt(0), "price").text, "$190.50")
            verify(!findChild(rows.itemAt(1), "price").visible, "no price, no placeholder")
            verify(child(sheet, "marketError").visible)

            const coins = makeMarketsSheet("crypto", market)
            compare(findChild(coins.section, "ticker").text, "BTC")
            compare(findChild(coins.section, "coinID").text, "bitcoin")

            market.assign("currencyBase", "USD")
            market.assign("currencyRates", [InformationEditorFixtures.rate("EUR", 0.921)])
            const currency = makeMarketsSheet("currency", market)
            compare(findChild(currency.section, "rate").text, "1 USD = 0.9210")
            market.assign("currencyBase", "GBP")
            compare(findChild(currency.section, "rate").text, "1 GBP = 0.9210")
            findChild(currency.section, "basePicker").activated(InformationEditorTexts.baseCurrencies().indexOf("EUR"))
            compare(market.state.currencyBase, "EUR")
        }

        function test_dictionary() {
            const dictionary = DictionaryFixtures.make({})
            const sheet = makeDictionarySheet(dictionary, ["chooseDictionaryFolder", "removeDictionary",
                                                           "changeDictionaryDirection", "lookUp"])
            verify(child(sheet, "noDictionary").visible)
            verify(!child(sheet, "dictionaryFolder").visible)
            verify(!child(sheet, "removeDictionary").enabled)
            verify(!child(sheet, "direction").visible)
            verify(!child(sheet, "lookUp").enabled)
            typeAndReturn(child(sheet, "lookUpField"), "rumah")
            compare(sheet.drafts.dictionaryDraft, "rumah", "the word stays in the field")
            mouseClick(child(sheet, "lookUp"))
            compare(dictionary.state.dictionaryQuery, "rumah")
            mouseClick(child(sheet, "chooseDictionary"))

            dictionary.assign("dictionaryInfo", InformationEditorFixtures.dictionary("Kamus", 12345, 678))
            dictionary.assign("dictionaryFolder", InformationEditorFixtures.folder("/home/u/.local/share/Corvane/Dictionaries/Kamus"))
            dictionary.assign("dictionaryMessage", undefined)
            verify(!child(sheet, "noDictionary").visible)
            compare(child(sheet, "dictionaryEntries").value, "12,345 · 678 forms")
            compare(child(sheet, "folderPath").text, "/home/u/.local/share/Corvane/Dictionaries/Kamus")
            verify(child(sheet, "noEntry").visible)
            compare(child(sheet, "noEntry").text, "No entry for rumah.")
            dictionary.assign("dictionaryBuilding", true)
            verify(!child(sheet, "noEntry").visible)
            verify(child(sheet, "building").visible)
            verify(child(sheet, "direction").visible)
            verify(!child(sheet, "reverseNote").visible)
            // The picker has just appeared: clicked once it is laid out.
            sheet.Window.window.update()
            waitForRendering(sheet)
            mouseClick(findChild(child(sheet, "direction"), "segment1"))
            compare(dictionary.state.dictionaryReversed, true)
            compare(dictionary.stored("dictionaryReversed"), true)
            verify(child(sheet, "reverseNote").visible)
            dictionary.assign("dictionaryMessage", "Dictionary moved. Re-add it.")
            verify(child(sheet, "dictionaryMessage").visible)
            mouseClick(child(sheet, "removeDictionary"))
            // The direction looks the word up again.
            compare(root.requests, ["lookUp", "lookUp", "chooseDictionaryFolder", "changeDictionaryDirection", "lookUp",
                                    "removeDictionary"])
            compare(dictionary.state.hasDictionaryInfo, false)
            verify(child(sheet, "noDictionary").visible)
        }

        function test_camera_data() {
            return [
                { tag: "no camera", available: false, authorized: false, status: "No camera detected", asks: false },
                { tag: "permission needed", available: true, authorized: false, status: "Permission needed", asks: true },
                { tag: "ready", available: true, authorized: true, status: "Ready", asks: false },
            ]
        }
        function test_camera(data) {
            const camera = CameraFixtures.make({ camera: InformationEditorFixtures.camera(data.available, data.authorized) })
            const sheet = makeCameraSheet(camera, ["requestCameraAccess", "openPrivacySettings Privacy_Camera"])
            compare(child(sheet, "cameraStatus").value, data.status)
            compare(child(sheet, "allowCamera").visible, data.asks)
            if (data.asks)
                mouseClick(child(sheet, "allowCamera"))
            mouseClick(child(sheet, "cameraPrivacy"))
            compare(root.requests, (data.asks ? ["requestCameraAccess"] : []).concat(["openPrivacySettings Privacy_Camera"]))
        }

        function test_screenTime() {
            const screenTime = ScreenTimeFixtures.make({
                screenTime: InformationEditorFixtures.screenTime([["Editor", 7200], ["Mail", 5]], "Mail") })
            const sheet = makeScreenTimeSheet(screenTime, ["resetScreenTime"])
            compare(child(sheet, "screenTimeToday").value, "2h 0m")
            compare(child(sheet, "screenTimeNow").value, "Mail")
            compare(child(sheet, "appsTracked").value, "2")
            const rows = findChild(sheet.section, "appRows")
            compare(rows.count, 2)
            const track = findChild(rows.itemAt(0), "usageBar")
            fuzzyCompare(findChild(rows.itemAt(0), "usageFill").width, track.width, 0.5)
            fuzzyCompare(findChild(rows.itemAt(1), "usageFill").width, 4, 0.01)
            mouseClick(child(sheet, "resetToday"))
            compare(root.requests, ["resetScreenTime"])
            // The feature's reset shows the emptied day at once.
            compare(child(sheet, "screenTimeToday").value, "0m")
            verify(!child(sheet, "appsTracked").visible)
            verify(!child(sheet, "screenTimeNow").visible)
            compare(rows.count, 0)
        }

        function test_picture() {
            const features = featuresComponent.createObject(root)
            const weather = WeatherFixtures.make({ weather: InformationEditorFixtures.weather(12.4, 15.6, 4.5) })
            // The football sections stand without the sheet's title: a few rows of each.
            const football = FootballFixtures.make({
                leagueTable: [InformationEditorFixtures.standing(1, "Arsenal", 17, 21, 40),
                              InformationEditorFixtures.standing(2, "Chelsea", 17, 0, 35),
                              InformationEditorFixtures.standing(3, "Liverpool", 17, -2, 30),
                              InformationEditorFixtures.standing(4, "Everton", 17, -9, 18)],
                fixtures: [InformationEditorFixtures.match("Arsenal", "Chelsea", 0, "Emirates Stadium"),
                           InformationEditorFixtures.match("Liverpool", "Everton", 2, "Anfield"),
                           InformationEditorFixtures.match("Spurs", "Fulham", 26, "")] })
            // The market sections stand without the sheet's title: a rate gives the currency one a row.
            const markets = MarketsFixtures.make({ stockQuotes: [InformationEditorFixtures.stock("AAPL", 190.5)],
                                                   currencyRates: [InformationEditorFixtures.rate("EUR", 0.921)] })
            const dictionary = DictionaryFixtures.make({ dictionaryInfo: InformationEditorFixtures.dictionary("Kamus", 12345, 678) })
            const camera = CameraFixtures.make({ camera: InformationEditorFixtures.camera(true, false) })
            const screenTime = ScreenTimeFixtures.make({
                screenTime: InformationEditorFixtures.screenTime([["Editor", 7200], ["Mail", 1800]], "Mail") })
            for (const module of ["weather", "leagueTable", "fixtures", "stocks", "crypto", "currency", "dictionary",
                                  "camera", "screenTime"]) {
                const sheet = module === "weather" ? makeWeatherSheet(LocationFixtures.make({}), weather)
                            : ["stocks", "crypto", "currency"].includes(module) ? makeMarketsSheet(module, markets)
                            : module === "dictionary" ? makeDictionarySheet(dictionary)
                            : module === "screenTime" ? makeScreenTimeSheet(screenTime)
                            : module === "camera" ? makeCameraSheet(camera)
                            : ["leagueTable", "fixtures"].includes(module) ? makeFootballSheet(module, football)
                            : makeSheet(module, features)
                const image = grabImage(sheet)
                compare(image.width, 500)
                verify(image.height > 150, module + " is taller than its frame")
                image.save("/tmp/corvane-information-editor-" + module + ".png")
                const colours = {}
                for (let y = 0; y < image.height; y += 5) {
                    for (let x = 0; x < image.width; x += 5)
                        colours[image.pixel(x, y)] = true
                }
                verify(Object.keys(colours).length > 8, module + ": more than a flat fill")
                verify(!colours["#000000"], module + ": no black holes in the light sheet")
                sheet.destroy()
            }
        }
    }
}
