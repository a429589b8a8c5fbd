#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneModels/Media/PlayerSource.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FeatureRegistryTest {

// The feature states the views read stay equal to the model both ways, and their actions are
// carried out by the model, on a real model over fakes.
class tst_FeatureRegistry : public QObject
{
    Q_OBJECT

private slots:
    void startsFromTheModelsValues()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) {
            factory.defaults().set(u"memoryAsPercent"_s, true);
        });
        // A feature with a controller of its own is handed as it is, never copied.
        QCOMPARE(test.model->features()->moduleCatalogue(), test.model->moduleCatalogue());
        QCOMPARE(test.model->features()->panelPresentation(), test.model->panelPresentation());
        QCOMPARE(test.model->features()->dashboardNavigation(), test.model->dashboardNavigation());
        QVERIFY(!test.model->features()->dashboardNavigation()->state()->workspaceMessage());
        QVERIFY(test.model->systemStatus()->state()->memoryAsPercent());
    }

    void aFeaturesSentenceReachesTheViewsStateOnce()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AbstractAppModel &model = *test.model;
        DashboardNavigationState *navigation = model.features()->dashboardNavigation()->state();
        QSignalSpy changed(navigation, &DashboardNavigationState::workspaceMessageChanged);
        // The last installed module stays: the catalogue says why, through the composition root.
        const QList<ModuleID> order = model.moduleCatalogue()->state()->moduleOrder();
        for (qsizetype i = 1; i < order.size(); ++i)
            model.moduleCatalogue()->uninstallModule(order.at(i));
        changed.clear();
        model.moduleCatalogue()->uninstallModule(order.first());
        QCOMPARE(navigation->workspaceMessage(), std::optional(u"Keep at least one extension installed."_s));
        QCOMPARE(changed.count(), 1);
    }

    void actionsAreCarriedOutByTheModel()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AbstractAppModel &model = *test.model;
        // A view's call to a feature sets off the model's flows that follow it.
        ModuleCatalogueFeature *catalogue = model.features()->moduleCatalogue();
        QVERIFY(!catalogue->state()->moduleOrder().isEmpty());
        const ModuleID installed = catalogue->state()->moduleOrder().first();
        const bool on = catalogue->isModuleVisible(installed);
        QSignalSpy layout(&model, &AbstractAppModel::layoutChanged);
        catalogue->setModule(Module::of(installed), !on);
        QCOMPARE(catalogue->isModuleVisible(installed), !on);
        QCOMPARE(layout.count(), 1);

        DeckLayoutFeature *deck = model.features()->deckLayout();
        QSignalSpy dashboard(model.dashboardNavigation(), &DashboardNavigationFeature::dashboardRequested);
        deck->openDashboardPage(u"Settings"_s);
        QCOMPARE(dashboard.count(), 1);
        QCOMPARE(model.dashboardNavigation()->state()->dashboardSection(), DashboardSection::settings);
        // An unknown page opens nothing.
        deck->openDashboardPage(u"Nowhere"_s);
        QCOMPARE(dashboard.count(), 1);
    }

    // The lyrics feature the model makes times its lines by the model's track: the line it
    // answers is the one the model's position reaches (a paused track stays where it is).
    void lyricsAreTimedByTheModelsTrack_data()
    {
        QTest::addColumn<bool>("track");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("current");
        QTest::newRow("nothing playing") << false << false << 0.0 << u"Start a track to see synced lyrics"_s;
        QTest::newRow("a track without lines") << true << false << 0.0 << u"No synced lyrics found"_s;
        QTest::newRow("before the first line") << true << true << 2.0 << u"one"_s;
        QTest::newRow("a middle line") << true << true << 15.0 << u"two"_s;
        QTest::newRow("the last line") << true << true << 40.0 << u"three"_s;
    }

    void lyricsAreTimedByTheModelsTrack()
    {
        QFETCH(bool, track);
        QFETCH(bool, lines);
        QFETCH(double, position);
        QFETCH(QString, current);
        MediaSnapshot media;
        if (track) {
            media.source = PlayerSource::spotify;
            media.title = u"Song"_s;
            media.duration = 200;
        }
        media.position = position;
        const QList<LyricLine> shown = lines ? QList<LyricLine>{{0, 10, u"one"_s}, {1, 14, u"two"_s}, {2, 20, u"three"_s}}
                                             : QList<LyricLine>{};
        ModelUnderTest test;
        test.settleAndForget();
        AbstractAppModel &model = *test.model;
        model.media()->state()->setMedia(media);
        model.lyrics()->state()->setLyrics(shown);
        const QDateTime now = model.now();

        QCOMPARE(model.lyrics()->lyric(now).current, current);
        QCOMPARE(model.lyrics()->currentPosition(now), model.media()->currentPosition(now));
        // The views are handed the same feature.
        QCOMPARE(model.features()->lyrics(), model.lyrics());
    }

    void aLyricsSwitchAViewCallsIsStored()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        LyricsFeature *lyrics = model.features()->lyrics();
        const bool was = lyrics->state()->floatingLyricsEnabled();

        lyrics->setFloatingLyricsEnabled(!was);

        QCOMPARE(lyrics->state()->floatingLyricsEnabled(), !was);
        QCOMPARE(model.defaults().value(u"floatingLyricsEnabled"_s), QVariant(!was));
    }
};

} // namespace FeatureRegistryTest

QTEST_MAIN(FeatureRegistryTest::tst_FeatureRegistry)
#include "tst_FeatureRegistry.moc"
