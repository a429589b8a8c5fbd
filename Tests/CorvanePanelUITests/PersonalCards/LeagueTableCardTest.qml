import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The league table card and the shared football header and status over a football feature
// whose client never answers:
// the header label and league picker, the loading and error blocks with the retry, and the
// table's columns, rows, tints, separators and footer.
Item {
    id: root
    width: 400
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // What the card made the feature do: "refresh", and "league:<raw>" for each league followed.
    property var calls: []
    // The fixture of the card made last.
    property FootballFeatureFixture fixture: null

    function makeFixture() {
        const made = FootballFixtures.make({})
        made.called.connect(text => {
            if (text === "refreshFootball")
                root.calls.push("refresh")
        })
        made.state.footballLeagueChanged.connect(() => root.calls.push("league:" + made.state.footballLeague))
        return made
    }
    Component {
        id: cardComponent
        LeagueTableCard {
            width: 220
            height: 170
            accent: "#30d158"
        }
    }
    CardShot { id: shot }

    TestCase {
        name: "LeagueTableCard"
        when: windowShown

        function someRows() {
            return [
                { position: 1, team: "Rovers", abbr: "ROV", played: 25, goalDifference: 30, points: 60, wins: 19, draws: 3, losses: 3,
                  zoneNote: "Champions League", zoneColor: "#0a84ff" },
                { position: 2, team: "United", abbr: "UTD", played: 25, goalDifference: 0, points: 50, zoneNote: "Champions League", zoneColor: "0a84ff" },
                { position: 3, team: "City", abbr: "CTY", played: 25, goalDifference: -4, points: 40 },
                { position: 4, team: "Athletic", abbr: "ATH", played: 25, goalDifference: -12, points: 20, zoneNote: "Relegation", zoneColor: "#ff453g" },
            ]
        }
        function withRows(football) {
            cardFixtures.set(football, "leagueTable", someRows())
        }
        function makeCard(fields, width, rows) {
            const football = root.makeFixture()
            root.fixture = football
            if (rows)
                withRows(football)
            for (const key in fields)
                football.assign(key, fields[key])
            const card = createTemporaryObject(cardComponent, root, { football: football.feature })
            if (width)
                card.width = width
            root.calls = []
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }
        function rowItems(card) {
            const list = findChild(card, "leagueTable")
            tryVerify(() => list.count === 4)
            let rows = []
            for (let i = 0; i < list.count; ++i)
                rows.push(list.itemAtIndex(i))
            return rows
        }

        function test_headerAndPicker() {
            const card = makeCard({ footballLeague: "uefa.champions" })
            compare(findChild(card, "leagueLabel").text, "UCL TABLE")
            verify(findChild(card, "logoFallback").visible)
            compare(findChild(card, "leagueMenuButton").Accessible.name, "League: Champions League. Switch league")
            const menu = findChild(card, "leagueMenu")
            compare(menu.count, 6)
            compare(menu.itemAt(0).text, "Premier League")
            compare(menu.itemAt(5).text, "Ligue 1")
            verify(menu.itemAt(1).checked)
            // The current league again changes nothing; another switches it.
            menu.itemAt(1).triggered()
            compare(root.calls, [])
            menu.itemAt(2).triggered()
            compare(root.calls, ["league:esp.1"])
            compare(root.fixture.stored("footballLeague"), "esp.1")
            compare(findChild(card, "leagueLabel").text, "LALIGA TABLE")
        }

        function test_statusBlock() {
            const card = makeCard({ footballLeague: "eng.1", footballError: "League data unavailable" })
            verify(findChild(card, "tableStatus").visible)
            verify(!findChild(card, "leagueTable").visible)
            compare(findChild(card, "footballError").text, "League data unavailable")
            verify(findChild(card, "tryAgain").visible)
            verify(!findChild(card, "footballLoading").visible)
            mouseClick(findChild(card, "tryAgain"))
            compare(root.calls, ["refresh"])
            // The error is gone at once: the loading line.
            verify(findChild(card, "footballLoading").visible)
            compare(findChild(card, "loadingText").text, "Loading Premier League…")
        }

        function test_columns_data() {
            return [
                { tag: "149.9 wide", width: 149.9, gd: false, record: false },
                { tag: "150 wide", width: 150, gd: true, record: false },
                { tag: "189.9 wide", width: 189.9, gd: true, record: false },
                { tag: "190 wide", width: 190, gd: true, record: true },
            ]
        }
        function test_columns(data) {
            const card = makeCard({}, data.width, true)
            const rows = rowItems(card)
            compare(findChild(card, "gdTitle").visible, data.gd)
            compare(findChild(card, "recordTitle").visible, data.record)
            compare(findChild(rows[0], "goalDifference").visible, data.gd)
            compare(findChild(rows[0], "record").visible, data.record)
        }

        function test_rows() {
            const card = makeCard({}, 0, true)
            const rows = rowItems(card)
            compare(findChild(rows[0], "record").text, "19-3-3")
            compare(findChild(rows[1], "record").text, "")
            compare(findChild(rows[0], "goalDifference").text, "+30")
            compare(findChild(rows[1], "goalDifference").text, "+0")
            compare(findChild(rows[2], "goalDifference").text, "-4")
            // Tinted by a readable zone colour, with or without "#"; an unreadable one is not.
            verify(rows[0].zoned)
            verify(rows[1].zoned)
            verify(!rows[2].zoned)
            verify(!rows[3].zoned)
            compare(findChild(rows[0], "position").font.bold, true)
            compare(findChild(rows[2], "position").font.bold, false)
            // Lines where the zone note changes: before City (none) and Athletic.
            const separators = rows.map(row => findChild(row, "zoneSeparator").visible)
            compare(separators, [false, false, true, true])
            compare(findChild(rows[0], "tableRow").Accessible.name, "1. Rovers, 60 points from 25 games, Champions League")
            compare(findChild(card, "tableFooter").text, "ESPN · updating")
        }

        function test_screenshot() {
            const card = makeCard({ footballUpdatedAt: new Date(Date.now() - 600000) }, 0, true)
            const image = grabImage(card)
            compare(image.width, 220)
            compare(image.height, 170)
            verify(shot.brightPixels(image) > 300)
            verify(shot.darkPixels(image) > 8000)
            if (screenshotDirectory !== "") {
                image.save(screenshotDirectory + "/league-table.png")
                cardFixtures.set(root.fixture, "leagueTable", [])
                card.Window.window.update()
                waitForRendering(card)
                grabImage(card).save(screenshotDirectory + "/league-loading.png")
            }
        }
    }
}
