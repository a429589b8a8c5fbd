/*
 * Renders the style gallery from QML in a real window, grabs the picture and compares single
 * pixels with the colours that the styles should blend to. Items are found by object name, and
 * points inside them are mapped to image pixels, so the checks survive a change of layout but not
 * a renamed item. Size and background are checked first, because the later blends assume black
 * beneath them.
 */
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DeckStylesScreenshotTest {

namespace {

// Whether two colours differ by at most `tolerance` in each channel (antialiasing, rounding).
bool close(QColor actual, QColor expected, int tolerance = 12)
{
    // Alpha is ignored. An invalid colour reads as black, so the default tolerance of 12 still
    // tells it from the darkest colours expected below, 15 and 18.
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

class DeckStylesScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The graphics API has to be chosen before the first window exists, so this happens ahead
        // of all tests. Software rendering needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void stylesDrawWhereAndHowTheyShould()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(CORVANE_TEST_DATA_DIR "/DeckStylesGallery.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(object.get());
        QVERIFY(root);

        // Declared after the gallery object, the window is destroyed first. `setParentItem()` sets
        // only the visual parent, so the root item still belongs to `object`.
        QQuickWindow window;
        window.resize(int(root->width()), int(root->height()));
        root->setParentItem(window.contentItem());
        window.show();
        // Grabbing waits for exposure, since a window that is not yet shown may have nothing
        // drawn.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage image = window.grabWindow();
        QVERIFY(!image.isNull());
        const QString path = QDir::temp().filePath(u"corvane-deck-styles.png"_s);
        // Saved ahead of the comparisons, so a failing run leaves its picture behind for
        // inspection.
        image.save(path);
        qInfo() << "screenshot:" << path;

        // The image is in device pixels: at a ratio of 2 it has to be 1620 by 264.
        QCOMPARE(image.size(), QSize(810, 132) * window.devicePixelRatio());
        // Neither blank nor black: the styles drew something of several colours.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
        // Zero tolerance, because the translucent fills below are computed over pure black: 0.07 ·
        // 255 gives 18 and 0.06 · 255 gives 15.
        QVERIFY(close(image.pixelColor(2, 2), Qt::black, 0));

        const auto pixelIn = [&](const char *name, QPointF point) {
            auto *item = root->findChild<QQuickItem *>(QString::fromLatin1(name));
            if (!item)
                return QColor();
            // The point goes from item to scene coordinates and is then scaled to device pixels. A
            // missing item gives an invalid colour, which fails the comparison instead of
            // crashing.
            return image.pixelColor((item->mapToScene(point) * window.devicePixelRatio()).toPoint());
        };
        const auto size = [&](const char *name) {
            auto *item = root->findChild<QQuickItem *>(QString::fromLatin1(name));
            return item ? item->size() : QSizeF();
        };

        // Solid tint behind black text, left of the label.
        QVERIFY(close(pixelIn("prominentChip", {3, size("prominentChip").height() / 2}), QColor(0xff9500)));
        // White at 0.07 over black.
        QVERIFY(close(pixelIn("plainChip", {3, size("plainChip").height() / 2}), QColor(18, 18, 18)));
        QCOMPARE(size("focusChip"), QSizeF(22, 22));
        QVERIFY(close(pixelIn("focusChip", {11, 3}), QColor(0x30d158)));
        QCOMPARE(size("activeIcon"), QSizeF(28, 28));
        QVERIFY(close(pixelIn("activeIcon", {14, 3}), QColor::fromRgbF(0.10f, 0.86f, 1.0f)));
        // White at 0.06 over black.
        QVERIFY(close(pixelIn("neutralIcon", {14, 3}), QColor(15, 15, 15)));
        // The chip's height is its 8-point label plus 3 points above and below.
        QVERIFY(size("prominentChip").height() > 12 && size("prominentChip").height() < 20);
    }
};

} // namespace DeckStylesScreenshotTest

QTEST_MAIN(DeckStylesScreenshotTest::DeckStylesScreenshotTest)
#include "tst_DeckStylesScreenshot.moc"
