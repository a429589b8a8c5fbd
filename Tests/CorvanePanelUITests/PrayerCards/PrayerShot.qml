import QtQuick

// Counts the pixels of a view's picture that show it drew: those near a colour, and those
// brighter or darker than a level.
QtObject {
    function near(image, color) {
        let count = 0
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const c = image.pixel(x, y)
                if (Math.abs(c.r - color.r) < 0.12 && Math.abs(c.g - color.g) < 0.12 && Math.abs(c.b - color.b) < 0.12)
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
}
