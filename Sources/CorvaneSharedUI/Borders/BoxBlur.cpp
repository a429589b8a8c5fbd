/*
 * Blurs an image in place with running sums. boxBlur brings the pixels to the one layout boxLine
 * can unpack, then runs boxLine over every row and every column, three times over, with one
 * scratch buffer shared by all the calls.
 */
#include "BoxBlur.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One box pass along a line of `count` pixels, `stride` pixels apart; edges repeat.
void boxLine(quint32 *line, int count, int stride, int radius, std::vector<quint32> &scratch)
{
    // The line is overwritten as the pass goes, so the sums must read from an untouched copy.
    scratch.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        scratch[size_t(i)] = line[i * stride];
    const int window = 2 * radius + 1;
    int sums[4] = {0, 0, 0, 0};
    const auto add = [&](quint32 pixel, int sign) {
        sums[0] += sign * int(pixel >> 24);
        sums[1] += sign * int((pixel >> 16) & 0xff);
        sums[2] += sign * int((pixel >> 8) & 0xff);
        sums[3] += sign * int(pixel & 0xff);
    };
    const auto at = [&](int i) { return scratch[size_t(std::clamp(i, 0, count - 1))]; };
    for (int i = -radius; i <= radius; ++i)
        add(at(i), 1);
    for (int i = 0; i < count; ++i) {
        // Division rounds all four channels down alike, so no premultiplied colour comes to exceed
        // its alpha.
        line[i * stride] = quint32(sums[0] / window) << 24 | quint32(sums[1] / window) << 16
                         | quint32(sums[2] / window) << 8 | quint32(sums[3] / window);
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}

} // namespace

void boxBlur(QImage &image, double sigma)
{
    // The negated test also turns away a sigma that is not a number.
    if (image.isNull() || !(sigma >= 0.5))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Three boxes of width w have the variance of a Gaussian when 3 (w² - 1) / 12 = sigma².
    const int width = int(std::lround(std::sqrt(4 * sigma * sigma + 1)));
    // An even width grows by one: sigma 3 gives width 6, radius 3 and a window of 7.
    const int radius = std::max(1, width / 2);
    auto *pixels = reinterpret_cast<quint32 *>(image.bits());
    const int stride = int(image.bytesPerLine() / 4);
    std::vector<quint32> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < image.height(); ++y)
            boxLine(pixels + y * stride, image.width(), 1, radius, scratch);
        for (int x = 0; x < image.width(); ++x)
            boxLine(pixels + x, image.height(), stride, radius, scratch);
    }
}
