import QtQuick
import QtTest

// View tests render for real without a display: a scene is drawn offscreen and read back.
TestCase {
    id: testCase
    name: "OffscreenRendering"
    when: windowShown
    // TestCase hides itself by default; its scene must be on screen to be drawn.
    visible: true
    width: 40
    height: 20

    Component {
        id: swatches
        Row {
            Rectangle { width: 20; height: 20; color: "#ff0000" }
            Rectangle { width: 20; height: 20; color: "#0000ff" }
        }
    }

    function test_grabbedPixelsMatchTheScene() {
        const row = createTemporaryObject(swatches, testCase)
        verify(row)
        row.Window.window.update()
        waitForRendering(row)
        const image = grabImage(row)
        compare(image.width, 40)
        compare(image.height, 20)
        verify(Qt.colorEqual(image.pixel(5, 10), "#ff0000"), "left swatch is red: " + image.pixel(5, 10))
        verify(Qt.colorEqual(image.pixel(35, 10), "#0000ff"), "right swatch is blue: " + image.pixel(35, 10))
    }
}
