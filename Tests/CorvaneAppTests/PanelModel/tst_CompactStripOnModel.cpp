/*
 * Drives the collapsed panel's strip on a real application model with fake player, artwork and
 * lyrics services behind it. The first test lets a scripted track travel from the player through
 * the model to the strip, releasing the held artwork and lyrics replies by hand, then presses the
 * wave and follows the tap back to the player. The second runs once per data row: it applies a
 * change to the model and waits until the wave item reports the expected value. Changes reach the
 * items while the event loop runs, so most checks poll instead of comparing at once.
 */
#include "CorvaneFeatures/AudioSpectrum/AudioSpectrumFeature.h"
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "MediaFakes.h"
#include "PanelOnModel.h"

#include "CorvaneServices/Media/AudioSpectrumService.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CompactStripOnModelTest {

/// The collapsed panel's now-playing strip on the application's model: the artwork wing shows
/// the track's picture, and the wave wing draws the user's wave (style, tint, speed, intensity,
/// GIF, the spectrum service) and dims while pressed.
class tst_CompactStripOnModel : public QObject
{
    Q_OBJECT

private slots:
    void theStripShowsTheTrackAndTheUsersWave();
    // Qt Test pairs this slot with the one below by the _data suffix, so the two names must change
    // together.
    void theWaveFollowsTheSettings_data();
    void theWaveFollowsTheSettings();
};

void tst_CompactStripOnModel::theStripShowsTheTrackAndTheUsersWave()
{
    // A track plays; its artwork arrives from the artwork service.
    ScriptedMediaService *player = nullptr;
    HeldArtworkService *covers = nullptr;
    HeldLyricsService *lyrics = nullptr;
    PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [&](FakeAppModelFactory &factory) {
        auto media = std::make_unique<ScriptedMediaService>();
        // The pointer is taken before the move further down empties the unique_ptr. The factory
        // owns the fake from then on, so the test only looks through the pointer and must not
        // delete it.
        player = media.get();
        player->playing.source = PlayerSource::spotify;
        player->playing.title = u"Song"_s;
        player->playing.artist = u"Band"_s;
        player->playing.isPlaying = true;
        factory.media = std::move(media);
        auto artwork = std::make_unique<HeldArtworkService>();
        covers = artwork.get();
        factory.artwork = std::move(artwork);
        auto lines = std::make_unique<HeldLyricsService>();
        lyrics = lines.get();
        factory.lyrics = std::move(lines);
    });
    QQuickWindow &window = panel.controller.panel();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QQuickItem *root = panel.controller.rootView();
    QQuickItem *artwork = nullptr;
    QTRY_VERIFY((artwork = root->findChild<QQuickItem *>(u"compactArtwork"_s)));
    auto *image = artwork->findChild<QQuickItem *>(u"artworkImage"_s);
    QVERIFY(image);

    // The result is dropped on purpose: the refresh shows its progress through the requests that
    // pile up in the fakes. Each release(0, …) needs a request already held at index 0, hence the
    // wait before it.
    static_cast<void>(panel.model.media()->refreshMedia());
    QTRY_VERIFY(!covers->held.isEmpty());
    QImage cover(64, 64, QImage::Format_RGB32);
    cover.fill(Qt::red);
    covers->release(0, cover);
    QTRY_VERIFY(!lyrics->held.isEmpty());
    lyrics->release(0, {});
    QVERIFY(!panel.model.media()->state()->artwork().isNull());
    QTRY_VERIFY(image->property("loaded").toBool());
    // The cover is one solid colour, so a single pixel inside its 64 by 64 area is enough to tell
    // that this picture arrived.
    QCOMPARE(qvariant_cast<QImage>(image->property("image")).pixelColor(10, 10), QColor(Qt::red));

    auto *wave = root->findChild<QQuickItem *>(u"compactWave"_s);
    QVERIFY2(wave, "the wave wing draws the real wave");
    // Compares addresses: the wave must use the very service object the model owns, not another
    // instance of the same type.
    QCOMPARE(wave->property("service").value<QObject *>(), &panel.model.audioSpectrum()->service());
    QTRY_VERIFY(wave->property("isPlaying").toBool());
    QVERIFY(!root->findChild<QQuickItem *>(u"compactWaveHost"_s));

    // Pressed, the wing's face dims to 0.65. The pointer reaching the strip must not open the
    // panel meanwhile.
    panel.model.panelBehavior()->setExpandOnHover(false);
    // A QPointer turns null if the item is destroyed. The check after the release therefore
    // catches a strip that was rebuilt during the click, where a plain pointer would dangle.
    const QPointer<QQuickItem> button = root->findChild<QQuickItem *>(u"waveButton"_s);
    QVERIFY(button);
    QTRY_VERIFY(button->isEnabled());
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    // Press and release are sent apart so that the dimmed state lasts long enough to be read in
    // between; a single mouseClick would leave nothing to observe.
    QTest::mousePress(&window, Qt::LeftButton, {}, centre);
    QTRY_COMPARE(button->opacity(), 0.65);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
    QVERIFY(button);
    QTRY_COMPARE(button->opacity(), 1.0);
    // The tap went to the player, and the panel stayed compact.
    QTRY_COMPARE(player->sent.size(), 1);
    QVERIFY(!panel.expanded());
}

void tst_CompactStripOnModel::theWaveFollowsTheSettings_data()
{
    // Rows are matched to columns by exact type, so the lambdas are wrapped in ModelChange and the
    // values in QVariant. A bare lambda or a bare 1.7 would not fit its column.
    QTest::addColumn<ModelChange>("change");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("style ribbon") << ModelChange([](AbstractAppModel &m) { m.compactWave()->setCompactWaveStyle(CompactWaveStyle::ribbon); })
                                  << u"style"_s << QVariant(u"ribbon"_s);
    QTest::newRow("tint album") << ModelChange([](AbstractAppModel &m) { m.compactWave()->setCompactWaveTint(CompactWaveTint::album); })
                                << u"tint"_s << QVariant(u"album"_s);
    // The wave must report exactly the number passed in, so 1.7 here and 0.3 below have to be
    // values that the model keeps unchanged.
    QTest::newRow("speed 1.7") << ModelChange([](AbstractAppModel &m) { m.compactWave()->updateCompactWaveSpeed(1.7); }) << u"speed"_s
                               << QVariant(1.7);
    QTest::newRow("intensity 0.3") << ModelChange([](AbstractAppModel &m) { m.compactWave()->updateCompactWaveIntensity(0.3); })
                                   << u"intensity"_s << QVariant(0.3);
    QTest::newRow("custom GIF") << ModelChange([](AbstractAppModel &m) {
        // The custom style is refused while no image is known.
        m.compactWave()->state()->setCustomWaveGIFURL(QUrl::fromLocalFile(u"/tmp/wave.gif"_s));
        m.compactWave()->setCompactWaveStyle(CompactWaveStyle::customGIF);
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
    // The starting value must differ from the expected one, or the row would pass without the
    // change doing anything. A new row therefore needs a value that is not the default.
    QVERIFY(wave->property(property.toLatin1()) != expected);
    change(panel.model);
    // The same item is read before and after, so the change has to reach the existing wave.
    QTRY_COMPARE(wave->property(property.toLatin1()), expected);
}

} // namespace CompactStripOnModelTest

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(CompactStripOnModelTest::tst_CompactStripOnModel)
#include "tst_CompactStripOnModel.moc"
