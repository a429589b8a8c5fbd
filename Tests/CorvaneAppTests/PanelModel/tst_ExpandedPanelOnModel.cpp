/*
 * Checks both directions between the application's model and the open panel: state set in the
 * model must appear in the items, and actions on the items must change the model or reach the
 * player. The first test covers the media header and the layout button, the second the lyrics band
 * and the storage card. Items are looked up after the panel is expanded, with a wait where they
 * may still be loading. Buttons are triggered by method name rather than by mouse, so their
 * position on the screen plays no part.
 */
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "MediaFakes.h"
#include "PanelOnModel.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvanePanelUI/Deck/DeckLayoutTarget.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ExpandedPanelOnModelTest {

/// The expanded panel on the application's model: the adapter hands the model's own feature
/// states to the panel's root view, so the header shows the model's track, its play button
/// reaches the player, and the top bar's layout button switches the model's edit mode.
class tst_ExpandedPanelOnModel : public QObject
{
    Q_OBJECT

private slots:
    void theExpandedPanelReadsAndDrivesTheModel();
    void theDecksBandAndFacesReadAndDriveTheModel();
};

void tst_ExpandedPanelOnModel::theExpandedPanelReadsAndDrivesTheModel()
{
    ScriptedMediaService *player = nullptr;
    // The callback fills in the factory before the model is used, so the scripted player is
    // already in place when the refresh below asks for the track.
    PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [&](FakeAppModelFactory &factory) {
        auto media = std::make_unique<ScriptedMediaService>();
        player = media.get();
        player->playing.source = PlayerSource::spotify;
        player->playing.title = u"Song"_s;
        player->playing.artist = u"Band"_s;
        player->playing.isPlaying = true;
        factory.media = std::move(media);
    });
    // Pointer equality: the root view must hold the model's own registry, since a separate one
    // would show states that the model never changes.
    QCOMPARE(panel.controller.rootView()->property("features").value<FeatureRegistry *>(), panel.model.features());

    // The header can only show the track once the model has read it, so the title is awaited in
    // the model first. A failure there points to the model, a later one to the panel.
    static_cast<void>(panel.model.media()->refreshMedia());
    QTRY_COMPARE(panel.model.media()->state()->media().title, u"Song"_s);
    QVERIFY(panel.expandUnderPointer());

    QQuickItem *root = panel.controller.rootView();
    QQuickItem *header = nullptr;
    QTRY_VERIFY((header = findItemNamed(root, u"mediaHeader"_s)));
    QTRY_COMPARE(header->findChild<QObject *>(u"headerTitle"_s)->property("text").toString(), u"Song"_s);

    QVERIFY(QMetaObject::invokeMethod(header->findChild<QObject *>(u"headerPlay"_s), "activate"));
    // Waiting for exactly one command also makes the first() on the next line valid.
    QTRY_COMPARE(player->sent.size(), 1);
    QCOMPARE(player->sent.first().command, PlayerCommand{PlayerCommand::Toggle{}});

    // Editing must be off at the start; otherwise the check after the click would prove nothing.
    QVERIFY(!panel.model.deckLayout()->state()->layoutEditing());
    QQuickItem *layoutButton = findItemNamed(root, u"layoutButton"_s);
    QVERIFY(layoutButton);
    QVERIFY(QMetaObject::invokeMethod(layoutButton, "clicked"));
    QTRY_VERIFY(panel.model.deckLayout()->state()->layoutEditing());
}

// The deck gets the model's states and the adapter's layout through the root view: the lyrics
// band shows the model's line and its ring switches the model's focus; the storage face shows
// the model's text.
void tst_ExpandedPanelOnModel::theDecksBandAndFacesReadAndDriveTheModel()
{
    PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [](FakeAppModelFactory &factory) {
        const QStringList modules{u"storage"_s, u"lyrics"_s};
        // The same list gives the order and the enabled set, so the deck holds just these two
        // modules.
        factory.defaults().set(u"moduleOrder"_s, modules);
        factory.defaults().set(u"enabledModules"_s, modules);
        factory.defaults().set(u"lyricsExtensionMigrated"_s, true);
    });
    QVERIFY(panel.controller.rootView()->property("deckTarget").value<DeckLayoutTarget *>());
    // 5'000'000'000 is beyond the 32-bit maximum of 2'147'483'647, and the cast fixes the type at
    // 64 bits on every platform.
    panel.model.systemStatus()->state()->setAvailableStorage(qint64(5'000'000'000));
    QVERIFY(panel.expandUnderPointer());
    MediaSnapshot track;
    track.source = PlayerSource::spotify;
    track.title = u"Song"_s;
    // Track and lyrics are written straight into the model's states, so this test needs no
    // scripted player or lyrics service.
    panel.model.media()->state()->setMedia(track);
    panel.model.lyrics()->state()->setLyrics({{0, 0, u"the only line"_s}});

    QQuickItem *root = panel.controller.rootView();
    QQuickItem *band = nullptr;
    QTRY_VERIFY((band = findItemNamed(root, u"LyricsBand"_s)));
    QTRY_COMPARE(band->findChild<QObject *>(u"currentLine"_s)->property("text").toString(), u"the only line"_s);
    QVERIFY(!panel.model.lyrics()->state()->showsLyricsFocus());
    QVERIFY(QMetaObject::invokeMethod(band->findChild<QObject *>(u"pulseButton"_s), "clicked"));
    QTRY_VERIFY(panel.model.lyrics()->state()->showsLyricsFocus());

    QQuickItem *storage = nullptr;
    QTRY_VERIFY((storage = findItemNamed(root, u"card_storage"_s)));
    QTRY_COMPARE(storage->property("faceValue").toString(), panel.model.systemStatus()->storageText());
    // Guards the comparison above, which would also hold if both texts were empty.
    QVERIFY(!panel.model.systemStatus()->storageText().isEmpty());
}

} // namespace ExpandedPanelOnModelTest

QTEST_MAIN(ExpandedPanelOnModelTest::tst_ExpandedPanelOnModel)
#include "tst_ExpandedPanelOnModel.moc"
