/*
 * Runs the prayer section's actions on a started app model built over fakes, and checks what each
 * leaves in the model's state, in the settings store and in the fakes' count of operations. A test
 * builds its own fixture, arranges state, often calls settleAndForget so that the arranging is not
 * counted, and then calls an action on the prayer feature. Table-driven tests take their rows from
 * the function of the same name ending in _data, which Qt Test runs first. One test loads the
 * dashboard's QML view in a window instead and checks that the section's fields show the model's
 * place and follow a change to it.
 */
#include "CorvaneModels/Modules/ModuleNames.h"
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "MediaFakes.h"
#include "ModelUnderTest.h"
#include "TestEnvironment.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneModels/Prayer/AdhanRecording.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Prayer/AdhanDownloadDelegate.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkRequest>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace PrayerSettingsActionsTest {

namespace {

/// A file standing for an audio file, in a folder of its own.
struct PrayerSoundFile {
    // QTemporaryDir removes the folder and its contents when it goes, so a test declares this
    // struct before the fixture whose model uses the file.
    QTemporaryDir folder;
    // Its initialiser reads `folder`, and members are initialised in the order they are declared,
    // so it has to stay below it.
    QString path = folder.filePath(u"my-adhan.mp3"_s);

    // The local QFile closes at the end of the constructor, so the bytes are on disk before a test
    // uses the path. A failed open leaves no file and raises nothing here; the tests that check
    // QFile::exists would then fail.
    PrayerSoundFile()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("ID3 the user's own adhan");
    }
    // The file: form of the path, the one the model's sound URL is compared with.
    [[nodiscard]] QUrl url() const { return QUrl::fromLocalFile(path); }
};

/// Asr 15:42 an hour after the fake clock's origin, at its exact moment.
PrayerSchedule prayerSettingsDay()
{
    // The clock text and the moment are set apart from each other: "15:42" is the text an alert
    // shows, while the moment lies 3600 seconds ahead of the origin, which makes Asr the next
    // prayer when a preview is asked for.
    const QDateTime origin = FakeAppModelFactory::origin();
    PrayerSchedule day;
    day.date = u"2026-03-01"_s;
    day.times = {PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s, .scheduledAt = origin.addSecs(3600)}};
    return day;
}

/// A started model whose players record what they are told.
struct PrayerSettingsFixture {
    // The model's side owns the players. A QPointer turns null when its player is destroyed, so an
    // entry here never dangles.
    QList<QPointer<FakeStreamPlayer>> players;
    // Members are destroyed in reverse order, so the model and its factory go while `players`,
    // which the factory's closure appends to, still exists.
    std::unique_ptr<ModelUnderTest> test;

    // `configure` gets the same factory after the player hook is set, so it can add to the setup
    // or replace it. It is tested first because calling an empty std::function throws.
    explicit PrayerSettingsFixture(const std::function<void(FakeAppModelFactory &)> &configure = {})
    {
        // The closure keeps `this`, so the fixture must stay where it was built. Its own
        // destructor and the unique_ptr member rule out both moving and copying it.
        test = std::make_unique<ModelUnderTest>([this, &configure](FakeAppModelFactory &factory) {
            factory.players = [this] {
                auto player = std::make_unique<FakeStreamPlayer>();
                // Noted before the return, which hands ownership to the caller.
                players.append(player.get());
                return player;
            };
            if (configure)
                configure(factory);
        });
        // Downloads go nowhere: no test reaches the recordings' real hosts.
        test->model->prayer()->adhanDownloadDelegate().setRequestPreparation(
            [](QNetworkRequest &request) { request.setUrl(QUrl(u"https://127.0.0.1:9/adhan.mp3"_s)); });
        // Clears what starting the model recorded, so a test that counts operations begins at
        // zero.
        test->settleAndForget();
    }
    // The panel runner is static and so outlives a test, while the one a test installs refers to
    // that test's local variables. Emptying it here also covers a failed check, since QCOMPARE and
    // QVERIFY return from the test function and the fixture is still destroyed.
    ~PrayerSettingsFixture() { ImageConverterService::setPanelRunner({}); }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    // The store the model itself works on, so a key found or missing here shows what an action did
    // or did not write.
    [[nodiscard]] SettingsStore &settings() const { return test->model->defaults(); }
    [[nodiscard]] PrayerFeature *prayer() const { return test->model->prayer(); }
    // Counts only what was recorded since the last settleAndForget.
    [[nodiscard]] qsizetype count(const QString &operation) const { return test->count(operation); }
};

/// The first item below `item` on screen named `name`.
QQuickItem *prayerItemNamed(QQuickItem *item, const QString &name)
{
    // A null item finds nothing, so a caller may pass on the result of a failed lookup.
    if (!item)
        return nullptr;
    // Goes depth first through the visual children, which can differ from the QObject children.
    // Each child is compared before its own children are searched, and `item` itself is never
    // compared.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = prayerItemNamed(child, name))
            return found;
    }
    // Null for a name not found lets QTRY_VERIFY go on asking until the item has been created.
    return nullptr;
}

} // namespace

// The prayer section's actions as the section calls them, through the prayer feature, on a real
// model over fakes.
class tst_PrayerSettingsActions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the first test function, so it comes before any model is
    // built here.
    void initTestCase() { TestEnvironment::isolateUserFolders(); }

    // Follows the whole path from a stored place to the text in a field, and then from a later
    // save back to the same field.
    void theSectionOnTheModelsState()
    {
        // The module and the place go into the store through the factory, so they are there for
        // the model to start with, with no action called.
        PrayerSettingsFixture fixture([](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {u"prayer"_s});
            factory.defaults().set(u"city"_s, u"Kuala Lumpur"_s);
            factory.defaults().set(u"country"_s, u"Malaysia"_s);
        });
        AbstractAppModel &model = fixture.model();
        // Declaration order sets the lifetimes here: the view is destroyed before the engine that
        // runs it, and both before the navigation it was given and the model behind that.
        DashboardNavigation navigation;
        navigation.setFeatures(model.features());
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s));
        // Initial properties are set before the component completes, so the view's bindings find
        // the navigation when they first run. A failed creation gives null, and the component then
        // holds the reason.
        std::unique_ptr<QObject> made(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        QQuickWindow window;
        window.resize(1000, 800);
        // This sets the visual parent only; `made` remains the owner of the view.
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(1000, 800));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Called on the model's feature and not on the view: the request has to reach the view
        // through the features handed to the navigation.
        model.dashboardNavigation()->openModuleSettings(ModuleID::prayer);

        // The sheet the Extensions page opens on the model's own state.
        auto *page = view->property("page").value<QObject *>();
        QVERIFY(page);
        // The page's item can appear some turns of the event loop later, so the check is repeated
        // while events run. The macro only tests the value, which is why the next line reads it
        // again.
        QTRY_VERIFY(page->property("item").value<QQuickItem *>());
        QQuickItem *extensions = page->property("item").value<QQuickItem *>();
        QTRY_VERIFY(extensions->property("editorSheet").value<QQuickItem *>());
        auto *sheet = extensions->property("editorSheet").value<QQuickItem *>();
        // The module property is read as a number, so the enum value is cast to int to match.
        QCOMPARE(sheet->property("module").toInt(), int(Module::ID::Prayer));
        // The sheet can be there before its fields are, so this waits for the field by name.
        QTRY_VERIFY(prayerItemNamed(sheet, u"cityField"_s));
        QQuickItem *city = prayerItemNamed(sheet, u"cityField"_s);
        QCOMPARE(city->property("text").toString(), u"Kuala Lumpur"_s);
        QCOMPARE(prayerItemNamed(sheet, u"countryField"_s)->property("text").toString(), u"Malaysia"_s);
        // A place saved elsewhere (here by the model itself) refills the open section.
        model.prayer()->savePrayerLocation(u" Makkah "_s, u"Saudi Arabia"_s);
        // `city` is the item found before the save, so this also shows that the open section
        // refills its field and does not build a new one. The blanks around " Makkah " are gone by
        // then.
        QTRY_COMPARE(city->property("text").toString(), u"Makkah"_s);
        // The result of the save is not checked, so a picture that cannot be written does not fail
        // the test.
        window.grabWindow().save(u"/tmp/corvane-prayer-in-dashboard.png"_s);
    }

    void theSectionsLinksReachTheDesktop()
    {
        // The prayer feature asks; the model opens the desktop's privacy page and the link.
        PrayerSettingsFixture fixture;
        fixture.prayer()->openPrivacySettings(u"Privacy_LocationServices"_s);
        fixture.prayer()->openWebPage(u"https://aladhan.com/calculation-methods"_s);
        QCOMPARE(fixture.count(u"openPrivacySettings"_s), 1);
        // The two calls leave one launch and one opened link between them, so neither request is
        // carried out twice.
        QCOMPARE(fixture.test->factory->launches.size(), 1);
        QCOMPARE(fixture.test->factory->openedLinks, QList<QUrl>{QUrl(u"https://aladhan.com/calculation-methods"_s)});
    }

    // An empty savedCity marks a row whose save must be refused; the test branches on it.
    void savingThePrayerPlace_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("savedCity");
        QTest::addColumn<QString>("savedCountry");
        // Trimming takes line breaks as well as blanks: "Malaysia\n" is stored as "Malaysia".
        QTest::newRow("blanks and a line break trimmed") << u"  Kuala Lumpur "_s << u"Malaysia\n"_s
                                                       << u"Kuala Lumpur"_s << u"Malaysia"_s;
        QTest::newRow("a city of blanks changes nothing") << u"   "_s << u"Malaysia"_s << QString() << QString();
        // Both parts are needed: a good city, "Paris", is refused along with its empty country.
        QTest::newRow("an empty country changes nothing") << u"Paris"_s << QString() << QString() << QString();
    }

    void savingThePrayerPlace()
    {
        QFETCH(QString, city);
        QFETCH(QString, country);
        QFETCH(QString, savedCity);
        QFETCH(QString, savedCountry);
        PrayerSettingsFixture fixture;
        AbstractAppModel &model = fixture.model();
        // Starts from another place, with the current location on and a status showing, so that
        // each thing a save must change, or a refused save must keep, has a visible value.
        model.location()->state()->setCity(u"Makkah"_s);
        model.location()->state()->setCountry(u"Saudi Arabia"_s);
        model.location()->state()->setUseCurrentLocation(true);
        model.location()->state()->setLocationStatus(u"Location unavailable."_s);
        fixture.test->settleAndForget();

        fixture.prayer()->savePrayerLocation(city, country);

        // A refused save keeps the old place, the switch and the status, and fetches nothing.
        if (savedCity.isEmpty()) {
            QVERIFY(model.location()->state()->useCurrentLocation());
            QCOMPARE(model.location()->state()->locationStatus(), std::optional(u"Location unavailable."_s));
            QCOMPARE(model.location()->state()->city(), u"Makkah"_s);
            // The setup wrote to the state directly and stored none of these keys, so a key found
            // here would have come from the refused save.
            for (const QString &key : {u"city"_s, u"country"_s, u"useCurrentLocation"_s})
                QVERIFY2(!fixture.settings().contains(key), qPrintable(key));
            QCOMPARE(fixture.count(u"refreshPrayer"_s), 0);
            return;
        }
        // A typed place replaces the current location: the switch goes off, false is stored for it
        // explicitly, and the old status is cleared to no value.
        QVERIFY(!model.location()->state()->useCurrentLocation());
        QCOMPARE(fixture.settings().value(u"useCurrentLocation"_s), QVariant(false));
        QCOMPARE(model.location()->state()->locationStatus(), std::nullopt);
        QCOMPARE(model.location()->state()->city(), savedCity);
        QCOMPARE(model.location()->state()->country(), savedCountry);
        QCOMPARE(fixture.settings().string(u"city"_s), std::optional(savedCity));
        QCOMPARE(fixture.settings().string(u"country"_s), std::optional(savedCountry));
        // Prayer times only; the weather follows at its next refresh.
        QCOMPARE(fixture.count(u"refreshPrayer"_s), 1);
        QCOMPARE(fixture.count(u"refreshWeather"_s), 0);
        // The section's drafts follow the trimmed place.
        QCOMPARE(fixture.test->model->features()->location()->state()->city(), savedCity);
    }

    // A place typed while a position request is still open must win over the answer that arrives
    // afterwards.
    void aSavedPlaceIsNotOverwrittenByALateFix()
    {
        PrayerSettingsFixture fixture([](FakeAppModelFactory &factory) {
            // Access is granted and the fix would resolve to Shah Alam, so a late answer that was
            // accepted would show as a different city.
            factory.positions.state = LocationAuthorization::authorizedAlways;
            factory.places.placemark = Placemark{.locality = u"Shah Alam"_s, .country = u"Malaysia"_s};
        });
        AbstractAppModel &model = fixture.model();
        fixture.test->model->features()->location()->switchCurrentLocation(true);
        // Lets the request go out. The two checks after it make sure that one is open; otherwise
        // there would be nothing to arrive late.
        AsyncTestSupport::settle();
        QCOMPARE(model.location()->state()->locationStatus(), std::optional(u"Locating…"_s));
        QCOMPARE(fixture.test->factory->positions.requests, 1);

        // The order matters: the save comes between the request and its answer.
        fixture.prayer()->savePrayerLocation(u"Paris"_s, u"France"_s);
        Q_EMIT fixture.test->factory->positions.locationsUpdated({LocationFix{3.07, 101.52}});
        // Gives the late fix time to work its way through. Without this, the checks could pass
        // before an overwrite had happened.
        AsyncTestSupport::settle();

        QCOMPARE(model.location()->state()->city(), u"Paris"_s);
        QCOMPARE(fixture.settings().string(u"city"_s), std::optional(u"Paris"_s));
        QVERIFY(!model.location()->state()->useCurrentLocation());
        QCOMPARE(model.location()->state()->locationStatus(), std::nullopt);
    }

    // `sound` names the starting sound: empty for none, "download" for the app's own copy, "own"
    // for the user's file. `downloads` tells whether one download is expected.
    void switchingTheAdhanOn_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("downloads");
        QTest::newRow("off: only the switch") << false << true << QString() << false;
        QTest::newRow("no recording selected: only the switch") << true << false << QString() << false;
        QTest::newRow("a recording and no sound: downloaded") << true << true << QString() << true;
        QTest::newRow("a recording and a downloaded sound: asked again") << true << true << u"download"_s << true;
        // Differs from the row above only in whose file it is, and that alone decides that nothing
        // is downloaded.
        QTest::newRow("a recording and the user's own file: kept") << true << true << u"own"_s << false;
    }

    void switchingTheAdhanOn()
    {
        QFETCH(bool, on);
        QFETCH(bool, selected);
        QFETCH(QString, sound);
        QFETCH(bool, downloads);
        PrayerSoundFile file;
        PrayerSettingsFixture fixture;
        AbstractAppModel &model = fixture.model();
        // Any recording on offer would do; the third is taken and its address is compared at the
        // end.
        const AdhanRecording &recording = AdhanRecording::prayTimes().at(2);
        if (selected)
            model.prayer()->state()->setSelectedAdhanRecordingID(recording.id);
        if (sound == u"own"_s)
            model.prayer()->state()->setAdhanSoundURL(file.url());
        if (sound == u"download"_s) {
            // Corvane's own copy, where its downloads are installed.
            QVERIFY(QDir().mkpath(AbstractAppModel::supportFolder()));
            // The older copy is set up in full: a file in the support folder, the sound URL
            // pointing to it, and the address it came from in the settings. That address is not
            // the selected recording's.
            const QString installed = QDir(AbstractAppModel::supportFolder()).filePath(u"adhan-audio.mp3"_s);
            QFile copy(installed);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write("ID3 an older download");
            // Closing writes the buffered bytes out before the model is pointed to the file.
            copy.close();
            model.prayer()->state()->setAdhanSoundURL(QUrl::fromLocalFile(installed));
            fixture.settings().set(QString(SettingKeys::adhanDownloadedSourceURL.name), u"https://a.example/older.mp3"_s);
        }
        // Starts from the opposite value, so the call is a real change in every row.
        model.prayer()->state()->setAdhanEnabled(!on);
        fixture.test->settleAndForget();

        fixture.prayer()->switchAdhan(on);

        QCOMPARE(model.prayer()->state()->adhanEnabled(), on);
        QCOMPARE(fixture.settings().value(u"adhanEnabled"_s), QVariant(on));
        QCOMPARE(fixture.count(u"downloadAdhan"_s), downloads ? 1 : 0);
        // The address is set whenever the adhan goes on with a recording selected, even if nothing
        // is downloaded: the "own" row expects the recording's address here and a download count
        // of 0.
        QCOMPARE(model.prayer()->state()->adhanRemoteURL(), on && selected ? recording.url.toString() : QString());
        // Whatever happens, the user's file stays the sound and stays on disk.
        QVERIFY(QFile::exists(file.path));
        if (sound == u"own"_s)
            QCOMPARE(model.prayer()->state()->adhanSoundURL(), std::optional(file.url()));
    }

    // The last recording is used, so an id is also looked up at the far end of the list.
    void selectingARecording_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("selects");
        QTest::newRow("a built-in recording") << AdhanRecording::prayTimes().constLast().id << true;
        QTest::newRow("the \"Choose…\" row") << QString() << false;
        QTest::newRow("an id no recording has") << u"no-such-recording"_s << false;
    }

    // A pick has to do three things at once: select the id, store it and start its download. An id
    // that matches no recording does none of them, whether it is empty or unknown.
    void selectingARecording()
    {
        QFETCH(QString, id);
        QFETCH(bool, selects);
        PrayerSettingsFixture fixture;
        AbstractAppModel &model = fixture.model();

        fixture.prayer()->selectAdhanRecording(id);

        QCOMPARE(fixture.count(u"downloadAdhan"_s), selects ? 1 : 0);
        if (!selects) {
            QCOMPARE(model.prayer()->state()->selectedAdhanRecordingID(), std::nullopt);
            QVERIFY(!fixture.settings().contains(u"selectedAdhanRecordingID"_s));
            return;
        }
        QCOMPARE(model.prayer()->state()->selectedAdhanRecordingID(), std::optional(id));
        QCOMPARE(fixture.settings().string(u"selectedAdhanRecordingID"_s), std::optional(id));
        QCOMPARE(model.prayer()->state()->adhanRemoteURL(), AdhanRecording::prayTimes().constLast().url.toString());
        // The download has started for that address.
        QVERIFY(model.prayer()->state()->adhanDownloading());
        // Ends the transfer that the pick began, so none is left running when the fixture goes.
        // The checks above do not run the event loop, so they see the download while it is under
        // way.
        model.prayer()->cancelAdhanDownload();
    }

    void theVolume_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("volume");
        QTest::newRow("below 0") << -0.3 << 0.0;
        QTest::newRow("above 1") << 1.7 << 1.0;
        QTest::newRow("between") << 0.35 << 0.35;
        // NaN is neither below 0 nor above 1, so limiting to the range cannot settle it and it has
        // to be refused. The 0.8 expected is the volume the model starts with.
        QTest::newRow("not a number: unchanged") << std::numeric_limits<double>::quiet_NaN() << 0.8;
    }

    void theVolume()
    {
        QFETCH(double, asked);
        QFETCH(double, volume);
        PrayerSoundFile file;
        PrayerSettingsFixture fixture;
        AbstractAppModel &model = fixture.model();
        // An adhan playing from the user's file.
        model.prayer()->state()->setAdhanSoundURL(file.url());
        // The prayer is made active before playback is asked for, so the model is in the state of
        // an adhan under way when the volume changes.
        model.prayer()->state()->setAdhanActivePrayer(PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s});
        model.prayer()->playAdhan();
        // Exactly one player, so the volume read from the first entry below is that of the adhan
        // being played.
        QCOMPARE(fixture.players.size(), 1);
        QVERIFY(fixture.players.constFirst()->playing);

        fixture.prayer()->updateAdhanVolume(asked);

        QCOMPARE(model.prayer()->state()->adhanVolume(), volume);
        // The new volume must reach the player that is already playing and not wait for the next
        // adhan: 1.7 asked gives 1.0 in the state and in the player.
        QCOMPARE(fixture.players.constFirst()->volume, volume);
        // Tested with isnan because NaN compares unequal even to itself. The refused value must
        // not be stored, not even as the unchanged 0.8.
        if (std::isnan(asked))
            QVERIFY(!fixture.settings().contains(u"adhanVolume"_s));
        else
            QCOMPARE(fixture.settings().value(u"adhanVolume"_s), QVariant(volume));
    }

    // `playing` is about the media track and `playAudio` about the adhan; the rows cover a playing
    // track without the adhan and the adhan without a track.
    void previewingTheAlert_data()
    {
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<bool>("use24Hour");
        QTest::addColumn<bool>("playAudio");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QString>("detail");
        // Without a schedule there is no prayer to name, so the detail falls back to the same
        // words as the title.
        QTest::newRow("no schedule, no audio, a track paused") << false << true << false << true << u"Prayer time"_s;
        QTest::newRow("the next prayer, 24-hour clock, with the adhan")
            << true << true << true << false << u"Asr · 15:42"_s;
        // The 12-hour form of 15:42: 15 less 12 gives 3:42 PM.
        QTest::newRow("the next prayer, 12-hour clock, a track paused")
            << true << false << false << true << u"Asr · 3:42 PM"_s;
    }

    void previewingTheAlert()
    {
        QFETCH(bool, schedule);
        QFETCH(bool, use24Hour);
        QFETCH(bool, playAudio);
        QFETCH(bool, playing);
        QFETCH(QString, detail);
        PrayerSettingsFixture fixture;
        AbstractAppModel &model = fixture.model();
        model.prayer()->state()->setPrayer(schedule ? std::optional(prayerSettingsDay()) : std::nullopt);
        model.prayer()->setPrayerUses24Hour(use24Hour);
        // Works on a copy of the snapshot and puts it back, so everything but isPlaying keeps its
        // value.
        MediaSnapshot media = model.media()->state()->media();
        media.isPlaying = playing;
        model.media()->state()->setMedia(media);
        fixture.test->settleAndForget();

        fixture.prayer()->previewPrayerAlert(playAudio);

        // Checked first, because the lines after it read through the optional.
        QVERIFY(model.systemBanners()->state()->systemEvent());
        QCOMPARE(model.systemBanners()->state()->systemEvent()->title, u"Prayer time"_s);
        QCOMPARE(model.systemBanners()->state()->systemEvent()->detail, detail);
        QCOMPARE(fixture.count(u"playAdhan"_s), playAudio ? 1 : 0);
        // A playing track is paused, with or without the adhan.
        QCOMPARE(fixture.count(u"send"_s), playing ? 1 : 0);
        // A silent preview shows the banner and marks no prayer as active. The one row with audio
        // has a schedule, so the name checked below is Asr.
        QCOMPARE(model.prayer()->state()->adhanActivePrayer().has_value(), playAudio);
        if (playAudio)
            QCOMPARE(model.prayer()->state()->adhanActivePrayer()->name, u"Asr"_s);
    }

    // A preview asked for during an adhan is ignored as a whole: no banner, no pause of media, no
    // second playback, and the active prayer is kept.
    void noPreviewWhileAnAdhanPlays()
    {
        PrayerSettingsFixture fixture;
        AbstractAppModel &model = fixture.model();
        model.prayer()->state()->setAdhanActivePrayer(PrayerTime{.name = u"Dhuhr"_s, .value = u"13:05"_s});
        // Cleared so that a banner found afterwards could only come from the preview.
        model.systemBanners()->state()->setSystemEvent(std::nullopt);
        fixture.test->settleAndForget();

        fixture.prayer()->previewPrayerAlert(true);

        QCOMPARE(model.systemBanners()->state()->systemEvent(), std::nullopt);
        QCOMPARE(model.prayer()->state()->adhanActivePrayer()->name, u"Dhuhr"_s);
        QCOMPARE(fixture.count(u"send"_s), 0);
        QCOMPARE(fixture.count(u"playAdhan"_s), 0);
    }

    void choosingASoundFileAndRemovingIt_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("a file chosen") << true;
        QTest::newRow("the panel cancelled") << false;
    }

    // The user's own file replaces a downloaded sound and also drops the record of where that
    // download came from. Cancelling leaves both as they were.
    void choosingASoundFileAndRemovingIt()
    {
        QFETCH(bool, confirmed);
        PrayerSoundFile file;
        PrayerSettingsFixture fixture;
        AbstractAppModel &model = fixture.model();
        // A recording downloaded earlier is the sound.
        const QUrl earlier = QUrl::fromLocalFile(u"/nonexistent-corvane-root/adhan-audio.mp3"_s);
        model.prayer()->state()->setAdhanSoundURL(earlier);
        fixture.settings().set(QString(SettingKeys::adhanDownloadedSourceURL.name), u"https://a.example/adhan.mp3"_s);
        QList<FilePanel> asked;
        // Answers in place of a real file dialog and keeps a copy of what was asked. It awaits
        // nothing, so the answer is ready as soon as the coroutine runs.
        ImageConverterService::setPanelRunner([&](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            asked.append(panel);
            co_return confirmed ? std::optional(file.url()) : std::nullopt;
        });

        fixture.prayer()->chooseAdhanSound();
        // Choosing can go on after the call returns, so this waits until the panel has been asked
        // for.
        QTRY_COMPARE(asked.size(), 1);
        // Lets the answer reach the model. The cancelled row needs this most, as "nothing changed"
        // means little before the answer has been handled.
        AsyncTestSupport::settle();

        const FilePanel &panel = asked.constFirst();
        QVERIFY(!panel.choosesDirectory);
        QCOMPARE(panel.kind, FilePanel::Kind::open);
        // value(0) gives an empty string for an empty list, so a panel without types fails here as
        // a plain mismatch. That also matters to the next check, since all_of is true for an empty
        // list.
        QCOMPARE(panel.mimeTypes.value(0), u"audio/mpeg"_s);
        QVERIFY(std::all_of(panel.mimeTypes.cbegin(), panel.mimeTypes.cend(),
                            [](const QString &type) { return type.startsWith(u"audio/"_s); }));
        if (!confirmed) {
            QCOMPARE(model.prayer()->state()->adhanSoundURL(), std::optional(earlier));
            QVERIFY(fixture.settings().contains(QString(SettingKeys::adhanDownloadedSourceURL.name)));
            return;
        }
        QCOMPARE(model.prayer()->state()->adhanSoundURL(), std::optional(file.url()));
        QCOMPARE(fixture.settings().string(u"adhanSoundURL"_s), std::optional(file.url().toString()));
        QVERIFY(!fixture.settings().contains(QString(SettingKeys::adhanDownloadedSourceURL.name)));

        // "Remove" forgets the user's file and never deletes it.
        fixture.prayer()->deleteAdhanAudio();
        QVERIFY(QFile::exists(file.path));
        QCOMPARE(model.prayer()->state()->adhanSoundURL(), std::nullopt);
        QVERIFY(!fixture.settings().contains(u"adhanSoundURL"_s));
    }

    // The three choices travel and are stored as one value, and a change to it asks for new prayer
    // times once.
    void thePickersWriteTheWholeCalculation()
    {
        PrayerSettingsFixture fixture;
        AbstractAppModel &model = fixture.model();
        PrayerCalculationOptions options;
        options.method = PrayerCalculationOptions::Method::jakim;
        options.school = PrayerCalculationOptions::School::hanafi;
        options.highLatitude = PrayerCalculationOptions::HighLatitude::oneSeventh;

        fixture.prayer()->choosePrayerCalculation(options);
        QCOMPARE(model.prayer()->state()->prayerCalculation(), options);
        QCOMPARE(fixture.prayer()->state()->prayerCalculation(), options);
        // A missing key becomes an empty array and fails the check. The quotes are part of the
        // search, so it looks for a JSON key and not for the word somewhere in the text.
        QVERIFY(fixture.settings().data(u"prayerCalculation"_s).value_or(QByteArray()).contains("\"school\""));
        QCOMPARE(fixture.count(u"refreshPrayer"_s), 1);

        // The same calculation again stores nothing and fetches nothing.
        fixture.test->settleAndForget();
        // Removed by hand so that a second write would show: choosing an equal calculation must
        // not bring the key back.
        fixture.settings().remove(u"prayerCalculation"_s);
        fixture.prayer()->choosePrayerCalculation(options);
        QVERIFY(!fixture.settings().contains(u"prayerCalculation"_s));
        QCOMPARE(fixture.count(u"refreshPrayer"_s), 0);
    }
};

} // namespace PrayerSettingsActionsTest

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(PrayerSettingsActionsTest::tst_PrayerSettingsActions)
#include "tst_PrayerSettingsActions.moc"
