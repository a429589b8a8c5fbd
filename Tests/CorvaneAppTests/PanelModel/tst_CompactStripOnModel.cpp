#include "PanelOnModel.h"

#include "CorvaneServices/Media/AudioSpectrumService.h"

#include <QtGui/QImage>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

/// The collapsed panel's now-playing strip on the application's model: the artwork wing shows
/// the track's picture, and the wave wing draws the user's wave (style, tint, speed, intensity,
/// GIF, the spectrum service) and dims while pressed.
class tst_CompactStripOnModel : public QObject
{
    Q_OBJECT

private slots:
    void theStripShowsTheTrackAndTheUsersWave();
    void theWaveFollowsTheSettings_data();
    void theWaveFollowsTheSettings();
};

void tst_CompactStripOnModel::theStripShowsTheTrackAndTheUsersWave()
{
    PanelOnModel panel;
    QImage cover(64, 64, QImage::Format_RGB32);
    cover.fill(Qt::red);
    panel.model.setArtwork(cover);
    MediaSnapshot media;
    media.title = u"Song"_s;
    media.isPlaying = true;
    media.source = PlayerSource::spotify;
    panel.model.setMedia(media);
    QQuickWindow &window = panel.controller.panel();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QQuickItem *root = panel.controller.rootView();

    QQuickItem *artwork = nullptr;
    QTRY_VERIFY((artwork = root->findChild<QQuickItem *>(u"compactArtwork"_s)));
    auto *image = artwork->findChild<QQuickItem *>(u"artworkImage"_s);
    QVERIFY(image);
    QTRY_VERIFY(image->property("loaded").toBool());
    QCOMPARE(qvariant_cast<QImage>(image->property("image")).pixelColor(10, 10), QColor(Qt::red));

    auto *wave = root->findChild<QQuickItem *>(u"compactWave"_s);
    QVERIFY2(wave, "the wave wing draws the real wave");
    QCOMPARE(wave->property("service").value<QObject *>(), &panel.model.audioSpectrumService());
    QTRY_VERIFY(wave->property("isPlaying").toBool());
    QVERIFY(!root->findChild<QQuickItem *>(u"compactWaveHost"_s));

    // Pressed, the wing's face dims to 0.65.
    auto *button = root->findChild<QQuickItem *>(u"waveButton"_s);
    QVERIFY(button);
    QTRY_VERIFY(button->isEnabled());
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, centre);
    QTRY_COMPARE(button->opacity(), 0.65);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
    QTRY_COMPARE(button->opacity(), 1.0);
}

void tst_CompactStripOnModel::theWaveFollowsTheSettings_data()
{
    QTest::addColumn<ModelChange>("change");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("style ribbon") << ModelChange([](AppModel &m) { m.setCompactWaveStyle(CompactWaveStyle::ribbon); })
                                  << u"style"_s << QVariant(u"ribbon"_s);
    QTest::newRow("tint album") << ModelChange([](AppModel &m) { m.setCompactWaveTint(CompactWaveTint::album); })
                                << u"tint"_s << QVariant(u"album"_s);
    QTest::newRow("speed 1.7") << ModelChange([](AppModel &m) { m.setCompactWaveSpeed(1.7); }) << u"speed"_s
                               << QVariant(1.7);
    QTest::newRow("intensity 0.3") << ModelChange([](AppModel &m) { m.setCompactWaveIntensity(0.3); })
                                   << u"intensity"_s << QVariant(0.3);
    QTest::newRow("custom GIF") << ModelChange([](AppModel &m) {
        m.setCompactWaveStyle(CompactWaveStyle::customGIF);
        m.setCustomWaveGIFURL(QUrl::fromLocalFile(u"/tmp/wave.gif"_s));
    }) << u"gifURL"_s << QVariant(QUrl::fromLocalFile(u"/tmp/wave.gif"_s));
}

void tst_CompactStripOnModel::theWaveFollowsTheSettings()
{
    QFETCH(ModelChange, change);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    PanelOnModel panel;
    QQuickItem *wave = nullptr;
    QTRY_VERIFY((wave = panel.controller.rootView()->findChild<QQuickItem *>(u"compactWave"_s)));
    QVERIFY(wave->property(property.toLatin1()) != expected);
    change(panel.model);
    QTRY_COMPARE(wave->property(property.toLatin1()), expected);
}

QTEST_MAIN(tst_CompactStripOnModel)
#include "tst_CompactStripOnModel.moc"
