#include "CorvaneServices/Desktop/AppIconProvider.h"
#include "CorvaneSharedUI/Borders/ReferenceClock.h"

#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace BorderScreenshotsTest {

namespace {

// A flat square icon of one colour, as a file a desktop entry can name.
void writeIcon(const QString &path, QColor colour)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

void writeEntry(const QString &folder, const QString &id, const QString &icon)
{
    QFile file(folder + u'/' + id + u".desktop"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=Test\nExec=true\nIcon=" + icon.toUtf8() + "\n");
}

// Pixels brighter than `floor` in any channel.
int litPixels(const QImage &image, int floor = 60)
{
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (std::max({colour.red(), colour.green(), colour.blue()}) > floor)
                ++lit;
        }
    }
    return lit;
}

} // namespace

// The hover beam's trail, the welcome's pulsing border and the artwork tile with its badge,
// rendered offscreen with the software renderer at a fixed moment. The pictures are kept
// next to the test as hover-beam-trail.png, welcome-border.png and artwork-badge.png.
class BorderScreenshotsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::isolateUserFolders();
        qputenv("CORVANE_REDUCE_MOTION", "0");
        QVERIFY(m_share.isValid());
        const QString applications = m_share.path() + u"/applications"_s;
        QVERIFY(QDir().mkpath(applications));
        writeIcon(m_share.path() + u"/player.png"_s, QColor(0xff, 0x95, 0x00));
        writeIcon(m_share.path() + u"/artwork.png"_s, QColor(0x20, 0x60, 0xd0));
        writeEntry(applications, u"org.corvane.TestPlayer"_s, m_share.path() + u"/player.png"_s);
        // The artwork stands in as an application icon too, so the gallery needs no file path.
        writeEntry(applications, u"org.corvane.TestArtwork"_s, m_share.path() + u"/artwork.png"_s);
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_share.path()));
        QVERIFY(AppIconProvider::icon(u"org.corvane.TestPlayer"_s));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Half a lap in: the trail's head stands half-way round the outline.
        ReferenceClock::setSource([] { return 1000000.5; });
    }

    void cleanupTestCase()
    {
        ReferenceClock::setSource({});
    }

    void galleryRendersEachView()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(CORVANE_TEST_DATA_DIR "/BordersGallery.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(object.get());
        QVERIFY(root);

        QQuickWindow window;
        window.resize(int(root->width()), int(root->height()));
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage image = window.grabWindow();
        QCOMPARE(image.size(), QSize(620, 160) * window.devicePixelRatio());
        const auto shot = [&](const char *name, const QString &file, int margin) {
            auto *item = root->findChild<QQuickItem *>(QString::fromLatin1(name));
            if (!item)
                return QImage();
            const QRectF rect = item->mapRectToScene(item->boundingRect()).adjusted(-margin, -margin, margin, margin);
            const QImage part = image.copy((QRectF(rect.topLeft() * window.devicePixelRatio(),
                                                   rect.size() * window.devicePixelRatio())).toRect());
            part.save(QDir::current().absoluteFilePath(file));
            qInfo().noquote() << "screenshot:" << QDir::current().absoluteFilePath(file);
            return part;
        };

        const QImage beam = shot("beam", u"hover-beam-trail.png"_s, 0);
        QVERIFY(!beam.isNull());
        // A trail, not a whole ring: some of the outline is lit, most of the picture is dark.
        const int beamLit = litPixels(beam);
        QVERIFY2(beamLit > 150 && beamLit < beam.width() * beam.height() / 3, qPrintable(QString::number(beamLit)));

        const QImage welcome = shot("welcome", u"welcome-border.png"_s, 0);
        QVERIFY(!welcome.isNull());
        QVERIFY2(litPixels(welcome) > 300, qPrintable(QString::number(litPixels(welcome))));
        // Clipped inside the outline: the corner outside the rounded rectangle stays black.
        QCOMPARE(welcome.pixelColor(1, 1), QColor(Qt::black));

        const QImage artwork = shot("artwork", u"artwork-badge.png"_s, 6);
        QVERIFY(!artwork.isNull());
        const qreal ratio = window.devicePixelRatio();
        // The artwork fills its tile; the badge's orange hangs over the lower right corner.
        const QColor middle = artwork.pixelColor(QPoint(6 + 32, 6 + 32) * ratio);
        QVERIFY2(middle.blue() > 150 && middle.red() < 80, qPrintable(middle.name()));
        const QColor badge = artwork.pixelColor(QPoint(6 + 64 + 1, 6 + 64 + 1) * ratio);
        QVERIFY2(badge.red() > 200 && badge.green() > 100 && badge.blue() < 60, qPrintable(badge.name()));
        // Outside the rounded corner of the tile nothing is drawn.
        QCOMPARE(artwork.pixelColor(QPoint(6 + 1, 6 + 1) * ratio), QColor(Qt::black));

        auto *placeholder = root->findChild<QQuickItem *>(u"placeholder"_s);
        auto *missingBadge = placeholder ? placeholder->findChild<QQuickItem *>(u"artworkBadge"_s) : nullptr;
        QVERIFY(missingBadge);
        // An application that is not installed: no badge.
        QVERIFY(!missingBadge->isVisible());
        QCOMPARE(missingBadge->width(), 0.0);
    }

private:
    QTemporaryDir m_share;
};

} // namespace BorderScreenshotsTest

QTEST_MAIN(BorderScreenshotsTest::BorderScreenshotsTest)
#include "tst_BorderScreenshots.moc"
