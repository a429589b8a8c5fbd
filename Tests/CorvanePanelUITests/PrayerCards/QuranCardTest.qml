import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The Quran card over a Quran feature on test services: the title and ayah line with and without the surah
// list, the progress bar and its tooltip, the error line, the chips' actions, what it asks for
// when it appears, and its picture.
Item {
    id: root
    width: 260
    height: 150

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    readonly property color accent: "#30b0c7"
    property var calls: []

    PrayerShot { id: shot }

    Component {
        id: cardComponent
        QuranCard {
            property QuranFeatureFixture fixture: null
            x: 10
            y: 10
            width: 238
            height: 113
            accent: root.accent
        }
    }

    TestCase {
        name: "QuranCard"
        when: windowShown

        // The card over a feature whose state starts from `values`; its operations are
        // collected in root.calls by name.
        function makeCard(values) {
            const fixture = QuranFixtures.make(values)
            root.calls = []
            fixture.called.connect(name => root.calls.push(name))
            const card = createTemporaryObject(cardComponent, root, { quran: fixture.feature })
            verify(card)
            card.fixture = fixture
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function text(card, name) {
            return findChild(card, name).text
        }

        function test_appearingAsksForTheText() {
            makeCard({})
            compare(root.calls, ["loadQuranSurahs", "loadQuranAyah"])
            makeCard({ quranArabic: "\u0628" })
            compare(root.calls, ["loadQuranSurahs"])
        }

        function test_titles() {
            const card = makeCard({ quranSurahNumber: 36, quranAyahNumber: 5 })
            compare(text(card, "quranTitle"), "Surah 36")
            compare(text(card, "quranAyahLine"), "Ayah 5")
            compare(text(card, "quranArabicName"), "\u0633\u064F\u0648\u0631\u064E\u0629\u064C")
            card.fixture.assign("quranSurahs", prayerFixtures.surahs(36, "Ya-Sin", "\u064A\u0633", 83))
            card.fixture.assign("quranSurahName", "Ya-Sin")
            card.fixture.assign("quranSurahArabicName", "\u064A\u0633")
            compare(text(card, "quranTitle"), "Ya-Sin")
            compare(text(card, "quranAyahLine"), "Ayah 5 of 83")
            compare(text(card, "quranArabicName"), "\u064A\u0633")
            compare(card.Accessible.name, "Quran, Ya-Sin Ayah 5 of 83")
        }

        function test_progress() {
            const card = makeCard({ quranSurahNumber: 1, quranAyahNumber: 1 })
            const bar = findChild(card, "quranProgress")
            verify(!bar.visible)
            // Ayah 780 of 6236 lies 12.5% through the Quran.
            card.fixture.assign("quranPage", prayerFixtures.quranAyahs(7, 3, 7, 1, 780))
            verify(bar.visible)
            compare(bar.tooltip, "13% through the whole Quran")
            fuzzyCompare(findChild(card, "quranProgressFill").width, bar.width * 780 / 6236, 0.01)
        }

        function test_errorLine() {
            const card = makeCard({})
            verify(!findChild(card, "quranError").visible)
            card.fixture.assign("quranError", "The Quran text could not be loaded. Check the connection and try again, "
                    + "or pick another surah; the reader keeps what it has.")
            const error = findChild(card, "quranError")
            verify(error.visible)
            compare(error.maximumLineCount, 2)
            verify(error.lineCount <= 2)
        }

        function test_chips() {
            // Ayah 1 of a loaded page, so it can be recited.
            const card = makeCard({ quranArabic: "\u0628", quranSurahNumber: 1, quranAyahNumber: 1 })
            card.fixture.assign("quranPage", prayerFixtures.quranAyahs(7, 3, 7, 1, 1))
            const recite = findChild(card, "quranRecite")
            compare(recite.title, "Recite from here")
            compare(recite.symbol, "play.fill")
            mouseClick(recite)
            compare(recite.title, "Pause recitation")
            compare(recite.symbol, "pause.fill")
            mouseClick(recite)
            compare(recite.title, "Recite from here")
            mouseClick(findChild(card, "quranOpen"))
            compare(card.fixture.state.quranExpanded, true)
            mouseClick(findChild(card, "quranToday"))
            compare(root.calls.filter(name => ["toggleQuranRecitation", "toggleQuranExpanded",
                                               "goToQuranVerseOfDay"].includes(name)),
                    ["toggleQuranRecitation", "toggleQuranRecitation", "toggleQuranExpanded",
                     "goToQuranVerseOfDay", "toggleQuranExpanded"])
            compare(card.fixture.state.quranExpanded, false)
        }

        function test_picture() {
            const card = makeCard({ quranSurahNumber: 36, quranSurahName: "Ya-Sin", quranAyahNumber: 5,
                                    quranArabic: "\u0628" })
            card.fixture.assign("quranPage", prayerFixtures.quranAyahs(83, 3, 83, 440, 3706))
            card.Window.window.update()
            waitForRendering(card)
            const image = grabImage(card)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/quran-card.png")
            compare(image.width, 238)
            compare(image.height, 113)
            verify(shot.near(image, root.accent) > 60, "accent pixels")
            verify(shot.brighter(image, 0.6) > 150, "white text")
        }
    }
}
