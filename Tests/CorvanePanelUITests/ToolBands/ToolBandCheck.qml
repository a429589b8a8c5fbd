import QtQuick
import QtTest

// What every tool band's Quick Test shares: a black frame to render a band in, and the
// screenshot check that fails on a blank, black or mis-sized picture.
TestCase {
    id: check

    when: windowShown

    function findChildren(item, name) {
        let found = []
        if (item.objectName === name)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(findChildren(item.children[i], name))
        return found
    }
    function typeText(text) {
        for (const character of text)
            keyClick(character)
    }
    // Renders `band` on black, checks the picture's size and that it shows more than a few
    // lit pixels, and saves it under `file` when a screenshot folder is set.
    function checkScreenshot(frame, file) {
        frame.Window.window.update()
        waitForRendering(frame)
        const image = grabImage(frame)
        compare(image.width, frame.width)
        compare(image.height, frame.height)
        let lit = 0
        for (let y = 0; y < image.height; y += 2)
            for (let x = 0; x < image.width; x += 2) {
                const pixel = image.pixel(x, y)
                if (pixel.r + pixel.g + pixel.b > 0.25)
                    ++lit
            }
        verify(lit > 60, "lit pixels: " + lit)
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/" + file + ".png")
    }
}
