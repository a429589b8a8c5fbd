import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The four store cards over stores features made here: no account, and two accounts with live
// data on the selected one and a summary on the other; the app menu's choice and the dots'
// selection as the feature stores them, with a screenshot of each.
Item {
    id: root

    width: 238
    height: 113

    Component { id: ascCard; AppStoreCard { accent: "dodgerblue" } }
    Component { id: gpCard; GooglePlayCard { accent: "limegreen" } }
    Component { id: hwCard; HuaweiAppGalleryCard { accent: "tomato" } }
    Component { id: fbCard; FirebaseDistributionCard { accent: "orange" } }
    Component { id: frameComponent; Rectangle { color: "black"; width: 238; height: 113 } }

    TestCase {
        name: "StoreSummaryCards"
        when: windowShown

        function visualChild(item, name) {
            if (!item)
                return null
            if (item.objectName === name && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = visualChild(item.children[i], name)
                if (found)
                    return found
            }
            if (item.contentItem && item.contentItem !== item) {
                const found = visualChild(item.contentItem, name)
                if (found)
                    return found
            }
            return null
        }

        function makeCard(data, filled) {
            const frame = createTemporaryObject(frameComponent, root)
            const fixture = StoresFixtures.make({})
            if (filled)
                storeFixtures.fill(fixture.state, data.tag)
            const card = data.card.createObject(frame, { stores: fixture.feature })
            card.anchors.fill = frame
            return { frame: frame, card: card, fixture: fixture }
        }

        function shoot(frame, file) {
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, 238)
            compare(image.height, 113)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 40, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        function test_cards_data() {
            return [
                { tag: "asc", card: ascCard,
                  title: "APP STORE", noTitle: "No team connected", hint: "Add an API key in Settings.",
                  live: "Notch", line: "Build 42 · Processing", cached: "Dock" },
                { tag: "gp", card: gpCard,
                  title: "PLAY CONSOLE", noTitle: "No team connected", hint: "Add a service account in Settings.",
                  live: "Notch", line: "Production · Live", cached: "Dock" },
                { tag: "hw", card: hwCard,
                  title: "APPGALLERY", noTitle: "No team connected", hint: "Add a client ID/secret in Settings.",
                  live: "Notch", line: "v2.0 · Live", cached: "Dock" },
                { tag: "fb", card: fbCard,
                  title: "FIREBASE", noTitle: "No project connected", hint: "Add a service account in Settings.",
                  live: "Notch · Android", line: "v1.3 (57)", cached: "Dock · iOS" },
            ]
        }

        // A one-slot card is narrower than the title "No project connected" and its symbol: the
        // title wraps inside the card instead of running to its edge.
        function test_noAccountTitleInsideANarrowCard_data() {
            return test_cards_data()
        }
        function test_noAccountTitleInsideANarrowCard(data) {
            const empty = makeCard(data, false)
            empty.frame.width = 140
            empty.frame.Window.window.update()
            waitForRendering(empty.frame)
            const title = visualChild(empty.card, "noAccountTitle")
            compare(title.text, data.noTitle)
            verify(!title.truncated)
            const right = title.mapToItem(empty.card, title.width, 0).x
            verify(right <= empty.card.width, "the title ends at " + right + " of " + empty.card.width)
            verify(title.contentWidth <= title.width + 0.5)
        }

        function test_cards(data) {
            const empty = makeCard(data, false)
            compare(visualChild(empty.card, "headerTitle").text, data.title)
            compare(visualChild(empty.card, "noAccountTitle").text, data.noTitle)
            compare(visualChild(empty.card, "noAccountHint").text, data.hint)
            verify(visualChild(empty.card, "teamDots") === null)
            verify(visualChild(empty.card, "appMenuButton") === null)
            shoot(empty.frame, data.tag + "-empty")

            const filled = makeCard(data, true)
            const page = visualChild(filled.card, "teamPage0")
            verify(page)
            tryCompare(visualChild(page, "liveTitle"), "text", data.live)
            compare(visualChild(page, "lineText").text, data.line)
            compare(visualChild(visualChild(filled.card, "teamPage1"), "cachedAppName").text, data.cached)
            compare(visualChild(filled.card, "appCount").text, "2")
            verify(visualChild(filled.card, "noAccount") === null)
            shoot(filled.frame, data.tag + "-accounts")

            // The menu lists the apps by title, and its second item tracks the second app.
            const second = filled.card.figures.apps[1]
            mouseClick(visualChild(filled.card, "appMenuButton"))
            const menu = findChild(filled.card, "appMenu")
            tryCompare(menu, "opened", true)
            compare(menu.count, 2)
            const item = menu.itemAt(1)
            compare(item.objectName, "appItem_" + second.id)
            compare(item.text, second.title)
            verify(second.title !== "")
            item.triggered()
            compare(filled.fixture.stored(data.tag + "SelectedApp"), second.id)
            menu.close()
            // The dot of the other account selects it.
            mouseClick(visualChild(filled.card, "teamDot1"))
            compare(filled.fixture.stored(data.tag + "SelectedAccount"), "00000000-0000-0000-0000-000000000002")
        }

        function test_dotTapSlidesToItsPage() {
            const filled = makeCard(test_cards_data()[0], true)
            filled.frame.Window.window.update()
            waitForRendering(filled.frame)
            const pager = visualChild(filled.card, "teamPager")
            const scroll = findChild(filled.card, "teamPageScroll")
            const pill = index => visualChild(visualChild(filled.card, "teamDot" + index), "teamDotPill")
            compare(pager.contentX, 0)
            compare(pill(0).width, 10)
            compare(pill(1).width, 4)
            mouseClick(visualChild(filled.card, "teamDot1"))
            compare(filled.fixture.stored("ascSelectedAccount"), "00000000-0000-0000-0000-000000000002")
            if (Motion.reduce) {
                // At once: the second page in view, its dot wide (the pages are made anew for
                // the account the feature now follows).
                verify(!scroll.running)
                tryCompare(pager, "contentX", pager.width)
                compare(pill(1).width, 10)
                compare(pill(0).width, 4)
            } else {
                // The pager slides and the dots trade widths on the state spring.
                compare(scroll.animation.duration, DeckMotion.state.duration)
                verify(scroll.running)
                tryVerify(() => pager.contentX > 0.1 * pager.width && pager.contentX < 0.9 * pager.width)
                verify(pill(1).width > 4 && pill(1).width < 10, String(pill(1).width))
                for (let i = 0; screenshotDirectory !== "" && i < 40 && scroll.running; ++i) {
                    grabImage(filled.frame).save(screenshotDirectory + "/carousel-" + String(i).padStart(2, "0") + ".png")
                    wait(16)
                }
                tryVerify(() => !scroll.running)
            }
            compare(pager.contentX, pager.width)
            compare(pager.currentIndex, 1)
            tryCompare(pill(1), "width", 10)
            compare(pill(0).width, 4)

            // Hidden, a tap moves the pager and the dots without a frame of motion.
            const first = pill(0)
            const second = pill(1)
            filled.card.visible = false
            findChild(filled.card, "teamCarousel").tapDot(0)
            verify(!scroll.running)
            compare(pager.contentX, 0)
            compare(first.width, 10)
            compare(second.width, 4)
        }
    }
}
