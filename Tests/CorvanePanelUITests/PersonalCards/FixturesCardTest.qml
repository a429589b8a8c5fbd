import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The fixtures card over a football feature whose client never answers: what it shows without matches, one match alone,
// the pager with its dots, the page kept across a refresh, and the live, finished and coming
// states of a match.
Item {
    id: root
    width: 400
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // The fixture of the card made last.
    property FootballFeatureFixture fixture: null
    Component {
        id: cardComponent
        FixturesCard {
            width: 220
            height: 130
            accent: "#ff9f0a"
        }
    }
    CardShot { id: shot }

    TestCase {
        name: "FixturesCard"
        when: windowShown

        // Saturday 7 March 2026, 15:00 UTC, and then an hour apart.
        function match(home, away, hours, extra) {
            return Object.assign({ home: home, away: away, date: new Date(Date.UTC(2026, 2, 7, 15 + hours)) }, extra || {})
        }
        // `matches` as plain objects go to the feature's fixtures, then the other fields (the
        // clock form to the prayer feature's state).
        function makeCard(fields, matches) {
            const football = FootballFixtures.make({})
            root.fixture = football
            if (matches)
                cardFixtures.set(football, "fixtures", matches)
            const prayer = PrayerFixtures.make({})
            for (const key in fields) {
                if (key === "prayerUses24Hour")
                    prayer.assign(key, fields[key])
                else
                    football.assign(key, fields[key])
            }
            const card = createTemporaryObject(cardComponent, root, { football: football.feature, prayer: prayer.feature })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function test_withoutMatches() {
            let card = makeCard({ footballLeague: "esp.1" })
            verify(findChild(card, "fixturesStatus").visible)
            card = makeCard({ footballLeague: "esp.1", footballUpdatedAt: new Date() })
            verify(findChild(card, "noGames").visible)
            compare(findChild(card, "noGames").text, "No LaLiga games in the next few days.")
            root.fixture.assign("footballError", "League data unavailable")
            verify(findChild(card, "fixturesStatus").visible)
            verify(!findChild(card, "noGames").visible)
        }

        function test_singleMatch() {
            const card = makeCard({ prayerUses24Hour: true }, [match("ARS", "CHE", 0, { venue: "" })])
            verify(findChild(card, "singlePage").visible)
            verify(!findChild(card, "pageDots").visible)
            const page = findChild(card, "singlePage")
            compare(findChild(page, "centreText").text, "VS")
            compare(findChild(page, "stateText").text, "Sat 15:00")
            verify(!findChild(page, "venueText").visible)
            compare(findChild(page, "abbrText").text, "ARS")
        }

        function test_pagerKeepsTheShownMatch() {
            let list = []
            for (let i = 0; i < 9; ++i)
                list.push(match("H" + i, "A" + i, i))
            const card = makeCard({}, list)
            const pager = findChild(card, "pager")
            verify(pager.visible)
            tryVerify(() => pager.count === 8)
            compare(findChild(card, "pageDots").children.length - 1, 8)
            card.select(2)
            compare(card.currentPage, 2)
            tryVerify(() => pager.currentIndex === 2)
            // The same matches again, the third one now live: it stays in view.
            list[2] = match("H2", "A2", 2, { liveDetail: "12'", homeScore: 1 })
            cardFixtures.set(root.fixture, "fixtures", list)
            compare(card.currentPage, 2)
            tryVerify(() => pager.currentIndex === 2)
            // Its match gone, the first page.
            list.splice(2, 1)
            cardFixtures.set(root.fixture, "fixtures", list)
            compare(card.currentPage, 0)
        }

        function test_dots() {
            const card = makeCard({}, [match("ARS", "CHE", 0, { liveDetail: "67'" }), match("LIV", "EVE", 1, { liveDetail: "12'" }),
                                       match("TOT", "WHU", 2)])
            const accent = Qt.color("#ff9f0a")
            const dotColour = index => findChild(card, "pageDot" + index).children[0].color
            // The current page's dot is the accent even while live; another live one is red.
            compare(dotColour(0), accent)
            verify(dotColour(1).r > 0.9 && dotColour(1).g < 0.4)
            verify(dotColour(2).r === dotColour(2).g)
            mouseClick(findChild(card, "pageDot" + 2))
            compare(card.currentPage, 2)
            compare(dotColour(2), accent)
            compare(findChild(card, "pageDot1").Accessible.name, "LIV v EVE")
        }

        function test_liveAndFinished() {
            const card = makeCard({}, [match("ARS", "CHE", 0, { liveDetail: "67'", finished: true }),
                                       match("LIV", "EVE", 1, { finished: true, homeScore: 2, awayScore: 1, venue: "Anfield" })])
            const pager = findChild(card, "pager")
            tryVerify(() => pager.count === 2)
            const live = pager.itemAtIndex(0)
            compare(findChild(live, "centreText").text, "0–0")
            compare(findChild(live, "centreText").color, Qt.color("#ff9f0a"))
            compare(findChild(live, "stateText").text, "67'")
            const done = pager.itemAtIndex(1)
            compare(findChild(done, "centreText").text, "2–1")
            compare(findChild(done, "centreText").color, Qt.color("white"))
            compare(findChild(done, "stateText").text, "FT")
            compare(findChild(done, "venueText").text, "· Anfield")
        }

        function test_screenshot() {
            const card = makeCard({ footballUpdatedAt: new Date() }, [
                match("ARS", "CHE", 0, { homeName: "Arsenal", awayName: "Chelsea", liveDetail: "67'", homeScore: 2, awayScore: 1,
                                          venue: "Emirates Stadium" }),
                match("LIV", "EVE", 1, { homeName: "Liverpool", awayName: "Everton" })])
            const image = grabImage(card)
            compare(image.width, 220)
            compare(image.height, 130)
            verify(shot.accentPixels(image, Qt.color("#ff9f0a")) > 20)
            verify(shot.darkPixels(image) > 8000)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/fixtures.png")
        }
    }
}
