/*
 * Drives the M3U feature through the fake-backed model, as its card would. One case plays and
 * steps through channels and counts the players the factory made; the other asks for the module's
 * settings and follows the request into the deck layout's pending editor and the Dashboard's
 * section and signal.
 */
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "MediaFakes.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/M3U/M3UFeature.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace M3UCardActionsTest {

/// What the M3U card needs of the model: its players from the factory, made when first needed,
/// and the Dashboard opened at the module's editor.
class tst_M3UCardActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playersComeFromTheFactoryWhenFirstNeeded()
    {
        MediaFixture fixture;
        AbstractAppModel &model = fixture.model();
        // A reference, so the counts below see entries logged after this point.
        const QStringList &log = fixture.test->factory->log;
        QVERIFY(!log.contains(u"m3uPlayer"_s));
        QVERIFY(!model.m3u()->m3uPlayer());
        const M3UChannel a{.name = u"A"_s, .url = QUrl(u"https://radio.example/a"_s), .logo = {}, .group = {}};
        const M3UChannel c{.name = u"C"_s, .url = QUrl(u"https://radio.example/c"_s), .logo = {}, .group = {}};
        // The channels go straight into the state, so no playlist load is involved.
        model.m3u()->state()->editM3u([&](M3UState &state) { state.channels = {a, c}; });

        model.m3u()->playM3U(a);
        model.m3u()->stepM3U(1);
        // Both playing and stepping need a player, yet the factory was asked once.
        QCOMPARE(log.count(u"m3uPlayer"_s), 1);
        QVERIFY(model.m3u()->m3uPlayer() == fixture.players.constFirst());

        // The adhan and the recitation get players of their own.
        const std::unique_ptr<StreamPlayer> adhan = model.services().streamPlayer("adhanSound");
        const std::unique_ptr<StreamPlayer> recitation = model.services().streamPlayer("quranAudioPlayer");
        // One M3U player plus the two made here; the caller owns those two.
        QCOMPARE(fixture.players.size(), 3);
        QCOMPARE(log.count(u"adhanSound"_s), 1);
        QCOMPARE(log.count(u"quranAudioPlayer"_s), 1);
        QVERIFY(adhan.get() != recitation.get());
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
        AbstractAppModel &model = fixture.model();
        // Selected before the connection is made, so this call can't add to `opened`.
        model.dashboardNavigation()->selectDashboardSection(shown);
        int opened = 0;
        const QMetaObject::Connection window =
            QObject::connect(model.dashboardNavigation(), &DashboardNavigationFeature::dashboardRequested, [&opened] { ++opened; });
        // The card asks its feature, which asks the model.
        model.m3u()->openModuleSettings(u"m3uPlayer"_s);
        // The request leaves the module's editor pending in the deck layout, besides switching the
        // section.
        QCOMPARE(model.deckLayout()->state()->pendingModuleEditor(), std::optional<ModuleID>(ModuleID::m3uPlayer));
        QCOMPARE(model.dashboardNavigation()->state()->dashboardSection(), DashboardSection::extensions);
        QCOMPARE(opened, 1);

        // A value that names no module does nothing.
        model.deckLayout()->setPendingModuleEditor(std::nullopt);
        model.dashboardNavigation()->openModuleSettings(u"noSuchModule"_s);
        QCOMPARE(model.deckLayout()->state()->pendingModuleEditor(), std::optional<ModuleID>());
        // Still the single signal of the valid request.
        QCOMPARE(opened, 1);
        // The lambda writes to the local `opened`, which is destroyed before the fixture and its
        // model, so the connection must end here.
        QObject::disconnect(window);
    }
};

} // namespace M3UCardActionsTest

QTEST_MAIN(M3UCardActionsTest::tst_M3UCardActions)
#include "tst_M3UCardActions.moc"
