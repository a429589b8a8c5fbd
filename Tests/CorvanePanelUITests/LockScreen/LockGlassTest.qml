import QtQuick
import QtTest
import Corvane.PanelUI

// The glass a lock-screen card sits on: the translucent fill with its hairline outline, the
// tint behind it for the next-prayer highlight, and its picture over black.
Item {
    id: root
    width: 240
    height: 140

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    LockShot { id: shot }

    Component {
        id: glassComponent
        LockGlass {
            x: 20
            y: 20
            width: 200
            height: 100
        }
    }

    TestCase {
        name: "LockGlass"
        when: windowShown

        function test_parts_data() {
            return [
                { tag: "card, no tint", radius: 34, tint: "transparent", tintAlpha: 0 },
                { tag: "next-prayer highlight", radius: 14, tint: Qt.rgba(1, 1, 1, 0.14), tintAlpha: 0.14 },
            ]
        }

        function test_parts(data) {
            const glass = createTemporaryObject(glassComponent, root, { radius: data.radius, tint: data.tint })
            const outline = findChild(glass, "glassOutline")
            compare(outline.border.width, 0.5)
            fuzzyCompare(outline.border.color.a, 0.18, 0.01)
            compare(outline.border.color.r, 1)
            compare(outline.radius, data.radius)
            fuzzyCompare(findChild(glass, "glassTint").color.a, data.tintAlpha, 0.01)
            verify(findChild(glass, "glassMaterial").color.a > 0 && findChild(glass, "glassMaterial").color.a < 1)
        }

        function test_picture() {
            const glass = createTemporaryObject(glassComponent, root, { radius: 34 })
            glass.Window.window.update()
            waitForRendering(glass)
            const image = grabImage(root)
            shot.save(image, "lock-glass")
            compare(image.width, root.width)
            compare(image.height, root.height)
            // Inside: the translucent grey over black, neither black nor white.
            const inside = image.pixel(120, 70)
            verify(inside.r > 0.05 && inside.r < 0.3, "fill " + inside)
            // Outside and in the rounded corner: black.
            compare(image.pixel(5, 5).r, 0)
            verify(image.pixel(22, 22).r < 0.05)
        }
    }
}
