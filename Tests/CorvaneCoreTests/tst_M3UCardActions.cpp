#include "MediaFakes.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace M3UCardActionsTest {

/// What the M3U card asks of the model besides playback: the saved playlist's load, started
/// without waiting for it, and the Dashboard opened at the module's editor.
class tst_M3UCardActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedPlaylistLoadLandsWithoutTheCard()
    {
        MediaFixture fixture;
        AppModel &model = fixture.model();
        model.startSavedM3ULoad(); // nothing remembered
        QVERIFY(fixture.playlists.asked.isEmpty());

        model.editM3u([](M3UState &state) { state.source = u"saved.m3u"_s; });
        model.startSavedM3ULoad();
        model.startSavedM3ULoad(); // a second card on screen: one load
        QCOMPARE(fixture.playlists.asked, QStringList{u"saved.m3u"_s});
        QVERIFY(model.m3u().loading);
        const QList<M3UChannel> channels{
            M3UChannel{.name = u"A"_s, .url = QUrl(u"https://r.example/a"_s), .logo = {}, .group = {}}};
        fixture.playlists.release(0, channels);
        QCOMPARE(model.m3u().channels.size(), 1);
        QVERIFY(!model.m3u().loading);
    }

    void moduleSettingsOpenTheEditor_data()
    {
        QTest::addColumn<DashboardSection>("shown");
        QTest::newRow("from the overview") << DashboardSection::overview;
        QTest::newRow("the extensions already shown") << DashboardSection::extensions;
    }

    void moduleSettingsOpenTheEditor()
    {
        QFETCH(DashboardSection, shown);
        MediaFixture fixture;
        AppModel &model = fixture.model();
        model.setDashboardSection(shown);
        int opened = 0;
        const QMetaObject::Connection window =
            QObject::connect(&model, &AppModel::dashboardRequested, [&opened] { ++opened; });
        model.openModuleSettings(u"m3uPlayer"_s);
        QCOMPARE(model.pendingModuleEditor(), std::optional<ModuleID>(ModuleID::m3uPlayer));
        QCOMPARE(model.dashboardSection(), DashboardSection::extensions);
        QCOMPARE(opened, 1);

        // A value that names no module does nothing.
        model.setPendingModuleEditor(std::nullopt);
        model.openModuleSettings(u"noSuchModule"_s);
        QCOMPARE(model.pendingModuleEditor(), std::optional<ModuleID>());
        QCOMPARE(opened, 1);
        QObject::disconnect(window);
    }
};

} // namespace M3UCardActionsTest

QTEST_MAIN(M3UCardActionsTest::tst_M3UCardActions)
#include "tst_M3UCardActions.moc"
