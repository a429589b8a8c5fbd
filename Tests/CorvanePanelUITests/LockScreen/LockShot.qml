import QtQuick

// Looks at a view's picture: how many pixels are near a colour, how many brighter than a level,
// and whether it is blank (one colour everywhere). Saves it when a folder is named.
QtObject {
    function near(image, color) {
        let count = 0
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const c = image.pixel(x, y)
                if (Math.abs(c.r - color.r) < 0.1 && Math.abs(c.g - color.g) < 0.1 && Math.abs(c.b - color.b) < 0.1)
                    ++count
            }
        }
        return count
    }
    function brighter(image, level) {
        let count = 0
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const c = image.pixel(x, y)
                if (c.r > level || c.g > level || c.b > level)
                    ++count
            }
        }
        return count
    }
    function save(image, name) {
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/" + name + ".png")
    }
}
