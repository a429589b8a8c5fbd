import QtQuick

// Checks a card's picture and saves it when a folder is given: the right size, not blank (some
// accent pixels), and the panel's dark ground around the content (enough dark pixels).
QtObject {
    // The number of pixels close to `accent` in `image`.
    function accentPixels(image, accent) {
        let count = 0
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const c = image.pixel(x, y)
                if (Math.abs(c.r - accent.r) < 0.12 && Math.abs(c.g - accent.g) < 0.12 && Math.abs(c.b - accent.b) < 0.12)
                    ++count
            }
        }
        return count
    }
    // Text and marks: pixels with a bright channel.
    function brightPixels(image) {
        let count = 0
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const c = image.pixel(x, y)
                if (c.r > 0.6 || c.g > 0.6 || c.b > 0.6)
                    ++count
            }
        }
        return count
    }
    function darkPixels(image) {
        let count = 0
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const c = image.pixel(x, y)
                if (c.r < 0.2 && c.g < 0.2 && c.b < 0.2)
                    ++count
            }
        }
        return count
    }
}
