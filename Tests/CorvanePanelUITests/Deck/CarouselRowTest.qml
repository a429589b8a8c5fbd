import QtQuick
import QtTest
import Corvane.PanelUI

// A carousel row of three pages: paging by dots, chevrons and the adjust actions, clamping,
// and its frame among the places where the panel starts no swipe.
Item {
    id: root

    width: 400
    height: 200

    DeckFrameRegistry {
        id: registry
    }

    Component {
        id: carouselComponent

        CarouselRow {
            id: carousel
            width: 380
            height: 113 + 14
            pageCount: 3
            frames: registry
            page: Component {
                Item {
                    id: slot
                    required property int index
                    width: carousel.pageWidth
                    height: carousel.pageHeight
                    Rectangle {
                        objectName: "page" + slot.index
                        x: 10
                        width: parent.width - 20
                        height: parent.height
                        radius: 14
                        color: Qt.rgba(0.2 + 0.2 * slot.index, 0.3, 0.6, 1)
                    }
                }
            }
        }
    }

    TestCase {
        name: "CarouselRow"
        when: windowShown

        property var carousel
        property var pager

        function init() {
            mouseMove(root, 399, 199) // the pointer away from the row
            carousel = createTemporaryObject(carouselComponent, root, { x: 10, y: 20 })
            verify(carousel)
            pager = findChild(carousel, "carouselPager")
            carousel.Window.window.update()
            waitForRendering(carousel)
        }

        function chevrons() {
            return [findChild(carousel, "previousChevron").visible, findChild(carousel, "nextChevron").visible]
        }

        function test_chevronsFollowThePointerAndThePage() {
            compare(chevrons(), [false, false])
            mouseMove(carousel, 190, 60)
            tryCompare(carousel, "hovering", true)
            compare(chevrons(), [false, true])
            mouseClick(findChild(carousel, "nextChevron"))
            compare(carousel.position, 1)
            tryCompare(pager, "contentX", 380)
            compare(chevrons(), [true, true])
            mouseClick(findChild(carousel, "nextChevron"))
            compare(carousel.position, 2)
            compare(chevrons(), [true, false])
            mouseClick(findChild(carousel, "previousChevron"))
            compare(carousel.position, 1)
            mouseMove(root, 399, 199)
            tryCompare(carousel, "hovering", false)
            compare(chevrons(), [false, false])
        }

        function test_chevronsAreNamedForTheirDirection() {
            compare(findChild(carousel, "previousChevron").Accessible.name, "Previous page")
            compare(findChild(carousel, "nextChevron").Accessible.name, "Next page")
        }

        function test_dotsPageDirectly() {
            mouseClick(findChild(carousel, "pageDot2"))
            compare(carousel.position, 2)
            tryCompare(pager, "contentX", 760)
            compare(pager.currentIndex, 2)
            compare(findChild(carousel, "pageDot1").Accessible.name, "Page 2 of 3")
            // The current page's dot sets the page it already shows.
            mouseClick(findChild(carousel, "pageDot2"))
            compare(carousel.position, 2)
            compare(pager.contentX, 760)
        }

        function test_adjustActionsAreClamped() {
            carousel.decrease()
            compare(carousel.position, 0)
            carousel.increase()
            carousel.increase()
            carousel.increase()
            compare(carousel.position, 2)
            tryCompare(pager, "contentX", 760)
            compare(carousel.Accessible.name, "Page 3 of 3")
        }

        function test_aPositionPastTheLastPageCountsAsTheLast() {
            mouseMove(carousel, 190, 60)
            tryCompare(carousel, "hovering", true)
            carousel.position = 5
            compare(carousel.current, 2)
            compare(chevrons(), [true, false])
        }

        function test_aSwipePagesTheRow() {
            mousePress(pager, 300, 50)
            for (let step = 1; step <= 10; ++step)
                mouseMove(pager, 300 - 20 * step, 50, 16, Qt.LeftButton)
            mouseRelease(pager, 100, 50, Qt.LeftButton, Qt.NoModifier, 16)
            tryCompare(carousel, "position", 1)
            tryCompare(pager, "contentX", 380)
        }

        function test_screenshotOfAMiddlePage() {
            mouseMove(carousel, 190, 60)
            tryCompare(carousel, "hovering", true)
            carousel.go(1)
            tryCompare(pager, "contentX", 380)
            carousel.Window.window.update()
            waitForRendering(carousel)
            const image = grabImage(carousel)
            compare(image.width, 380)
            compare(image.height, 127)
            // The page fills the pager and the current dot is the wide bright one.
            verify(image.pixel(190, 20).b > 0.5)
            verify(image.pixel(190, 120).r > 0.8)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/carousel-page2.png")
        }

        function test_reportsItsFrameAsNoSwipe() {
            registry.collect()
            compare(registry.noSwipeFrames.length, 1)
            const frame = registry.noSwipeFrames[0]
            const origin = carousel.mapToGlobal(0, 0)
            compare(frame.x, origin.x)
            compare(frame.y, origin.y)
            compare(frame.width, 380)
            compare(frame.height, 127)
        }
    }
}
