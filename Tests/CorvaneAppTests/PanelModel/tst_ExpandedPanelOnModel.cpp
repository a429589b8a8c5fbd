#include "PanelOnModel.h"
#include "MediaFakes.h"

#include "CorvaneCore/State/Features/FeatureStates.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

/// The expanded panel on the application's model: the adapter hands the model's own feature
/// states to the panel's root view, so the header shows the model's track, its play button
/// reaches the player, and the top bar's layout button switches the model's edit mode.
class tst_ExpandedPanelOnModel : public QObject
{
    Q_OBJECT

private slots:
    void theExpandedPanelReadsAndDrivesTheModel();
};

void tst_ExpandedPanelOnModel::theExpandedPanelReadsAndDrivesTheModel()
{
    ScriptedMediaService *player = nullptr;
    PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [&](FakeAppModelFactory &factory) {
        auto media = std::make_unique<ScriptedMediaService>();
        player = media.get();
        player->playing.source = PlayerSource::spotify;
        player->playing.title = u"Song"_s;
        player->playing.artist = u"Band"_s;
        player->playing.isPlaying = true;
        factory.media = std::move(media);
    });
    QCOMPARE(panel.controller.rootView()->property("features").value<FeatureStates *>(), panel.model.features());

    static_cast<void>(panel.model.refreshMedia());
    QTRY_COMPARE(panel.model.media().title, u"Song"_s);
    panel.screens.pointer = QPointF(756, 950);
    panel.controller.setExpanded(true);
    QQuickWindow &window = panel.controller.panel();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QQuickItem *root = panel.controller.rootView();
    QQuickItem *header = nullptr;
    QTRY_VERIFY((header = findItemNamed(root, u"mediaHeader"_s)));
    QTRY_COMPARE(header->findChild<QObject *>(u"headerTitle"_s)->property("text").toString(), u"Song"_s);

    QVERIFY(QMetaObject::invokeMethod(header->findChild<QObject *>(u"headerPlay"_s), "activate"));
    QTRY_COMPARE(player->sent.size(), 1);
    QCOMPARE(player->sent.first().command, PlayerCommand{PlayerCommand::Toggle{}});

    QVERIFY(!panel.model.layoutEditing());
    QQuickItem *layoutButton = findItemNamed(root, u"layoutButton"_s);
    QVERIFY(layoutButton);
    QVERIFY(QMetaObject::invokeMethod(layoutButton, "clicked"));
    QTRY_VERIFY(panel.model.layoutEditing());
}

QTEST_MAIN(tst_ExpandedPanelOnModel)
#include "tst_ExpandedPanelOnModel.moc"
