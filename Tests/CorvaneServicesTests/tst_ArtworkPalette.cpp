/*
 * Feeds small generated images to ArtworkPalette and checks both of its results. colors() has to
 * give one colour for each third of the image, with saturation raised to at least 0.45 and
 * brightness to at least 0.58 and the hue kept, while average() has to give one opaque colour or
 * nothing. Each _data function fills a table whose rows the test of the same name then fetches one
 * by one. The expected values are compared through hsv() and near(), since the boosted colours
 * pass through floating-point conversions.
 */
#include "CorvaneServices/Media/ArtworkPalette.h"

#include "ArtworkImages.h"

#include <QtTest/QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ArtworkPaletteTest {

namespace {

/// Hue, saturation and brightness of a colour, hue 0 for greys.
struct Hsv {
    double hue = 0;
    double saturation = 0;
    double brightness = 0;
};

Hsv hsv(QColor colour)
{
    float hue = 0;
    float saturation = 0;
    float brightness = 0;
    colour.getHsvF(&hue, &saturation, &brightness);
    // Qt reports hue -1 for a colour without one, such as a grey; the lower bound turns that into
    // 0 so it can be compared like any other hue.
    return Hsv{std::max(0.0f, hue), saturation, brightness};
}

/// Equal within what a colour's 16-bit channels keep.
bool near(double actual, double expected)
{
    // An 8-bit step is 1/255, about 0.004, so this limit is narrower than one such step and suits
    // only values that were not rounded to 8 bits.
    return std::abs(actual - expected) < 1e-3;
}

} // namespace

/// The wave's colours taken from artwork: three boosted thirds and the average.
class tst_ArtworkPalette : public QObject
{
    Q_OBJECT

private slots:
    void solidThirds_data();
    void solidThirds();
    void dullThirdsAreRaised();
    void transparentImage();
    void nullImage();
    void averageOfOpaqueImages_data();
    void averageOfOpaqueImages();
};

void tst_ArtworkPalette::solidThirds_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("90x30 ARGB") << ArtworkImages::stripes(90, 30, {Qt::red, Qt::green, Qt::blue});
    QTest::newRow("159x160 RGB") << ArtworkImages::stripes(159, 160, {Qt::red, Qt::green, Qt::blue},
                                                          QImage::Format_RGB32);
    // One pixel for each third, the narrowest image that still has three.
    QTest::newRow("3x1") << ArtworkImages::stripes(3, 1, {Qt::red, Qt::green, Qt::blue});
}

void tst_ArtworkPalette::solidThirds()
{
    QFETCH(QImage, image);
    const QList<QColor> colours = ArtworkPalette::colors(image);
    QCOMPARE(colours.size(), 3);
    // QColor's equality also compares the colour model, so an HSV result has to become RGB first.
    // Pure colours have saturation and brightness 1, above both minimums, and must come back
    // unchanged.
    QCOMPARE(colours.at(0).toRgb(), QColor(Qt::red));
    QCOMPARE(colours.at(1).toRgb(), QColor(Qt::green));
    QCOMPARE(colours.at(2).toRgb(), QColor(Qt::blue));
}

void tst_ArtworkPalette::dullThirdsAreRaised()
{
    // A dark grey, a dull blue and a bright pale yellow: each raised only where it falls short.
    const QColor grey(64, 64, 64);
    const QColor dullBlue = QColor::fromHsvF(2 / 3.0, 0.2, 0.3);
    const QColor paleYellow = QColor::fromHsvF(1 / 6.0, 0.1, 0.9);
    const QList<QColor> colours = ArtworkPalette::colors(ArtworkImages::stripes(30, 10, {grey, dullBlue, paleYellow}));
    QCOMPARE(colours.size(), 3);
    const Hsv first = hsv(colours.at(0));
    // The grey has brightness 64/255, about 0.25, and no saturation, so both are raised; its
    // missing hue counts as 0.
    QVERIFY(near(first.hue, 0) && near(first.saturation, 0.45) && near(first.brightness, 0.58));
    const Hsv second = hsv(colours.at(1));
    QVERIFY(near(second.hue, 2 / 3.0) && near(second.saturation, 0.45) && near(second.brightness, 0.58));
    const Hsv third = hsv(colours.at(2));
    QVERIFY(std::abs(third.hue - 1 / 6.0) < 0.01);
    QVERIFY(near(third.saturation, 0.45));
    // Wider than near() because the image rounds its channels: 0.9 * 255 is 229.5, and either
    // neighbouring step is off by about 0.002.
    QVERIFY(std::abs(third.brightness - 0.9) < 0.01);
    for (const QColor &colour : colours)
        QCOMPARE(colour.alphaF(), 1.0f);
}

void tst_ArtworkPalette::transparentImage()
{
    const QImage image = ArtworkImages::stripes(40, 40, {Qt::transparent});
    const QList<QColor> colours = ArtworkPalette::colors(image);
    QCOMPARE(colours.size(), 3);
    for (const QColor &colour : colours) {
        const Hsv value = hsv(colour);
        // Pixels without any alpha count as black, which both minimums then lift to the same
        // colour as a dark grey.
        QVERIFY2(near(value.hue, 0) && near(value.saturation, 0.45) && near(value.brightness, 0.58),
                 qPrintable(colour.name()));
    }
    // An average needs something visible, so here there is none, although colors() still gives
    // three.
    QCOMPARE(ArtworkPalette::average(image), std::nullopt);
}

void tst_ArtworkPalette::nullImage()
{
    // Unlike a transparent image, a null one has no thirds at all, so the list is empty.
    QVERIFY(ArtworkPalette::colors(QImage()).isEmpty());
    QCOMPARE(ArtworkPalette::average(QImage()), std::nullopt);
}

void tst_ArtworkPalette::averageOfOpaqueImages_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QColor>("average");
    QTest::newRow("solid") << ArtworkImages::stripes(50, 20, {QColor(10, 120, 200)}) << QColor(10, 120, 200);
    // The mean of 0 and 255 is 127.5; the test allows one step of difference, so rounding either
    // way passes.
    QTest::newRow("black and white halves") << ArtworkImages::stripes(50, 20, {Qt::black, Qt::white})
                                            << QColor(128, 128, 128);
    // Premultiplied bytes as they are: half-transparent white reads as mid grey.
    QTest::newRow("half-transparent white") << ArtworkImages::stripes(20, 20, {QColor(255, 255, 255, 128)})
                                            << QColor(128, 128, 128);
}

void tst_ArtworkPalette::averageOfOpaqueImages()
{
    QFETCH(QImage, image);
    QFETCH(QColor, average);
    const std::optional<QColor> found = ArtworkPalette::average(image);
    QVERIFY(found);
    // The result is opaque even for the half-transparent row.
    QCOMPARE(found->alpha(), 255);
    QVERIFY2(std::abs(found->red() - average.red()) <= 1 && std::abs(found->green() - average.green()) <= 1
                 && std::abs(found->blue() - average.blue()) <= 1,
             qPrintable(found->name()));
}

} // namespace ArtworkPaletteTest

QTEST_GUILESS_MAIN(ArtworkPaletteTest::tst_ArtworkPalette)
#include "tst_ArtworkPalette.moc"
