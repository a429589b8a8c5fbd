/*
 * Runs the general settings feature with a temporary folder for the autostart entry and a desktop
 * whose answer the test picks, then compares the state, the stored values and the emitted signals.
 * SettingsFlow fills the settings and then builds the feature, handing it the folder path and a
 * callback that reads the desktop's answer. The tests call the load methods themselves, as a
 * launch would, before they check loaded values. The login item goes through the folder and the
 * callback, while haptics and the black band go through the settings.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/LaunchAtLogin.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GeneralSettingsFeatureTest {

namespace {

/// The feature on settings in memory holding `stored`, its autostart entry in a folder of its
/// own, the desktop reporting `desktopReports`.
struct SettingsFlow {
    // The feature comes last in this struct, so it is destroyed before the settings, the folder
    // and the flag it was given access to.
    FeatureTestContext context;
    QTemporaryDir config;
    bool desktopReports = false;
    std::unique_ptr<GeneralSettingsFeature> feature;

    explicit SettingsFlow(const QVariantMap &stored = {})
    {
        // The settings are filled before the feature exists, so it finds them in place from the
        // start.
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            context.settings->set(entry.key(), entry.value());
        // The callback captures this struct and reads `desktopReports` at each call, so a test can
        // change the answer after construction. The captured pointer also means a flow must stay
        // where it was built.
        feature = std::make_unique<GeneralSettingsFeature>(
            context.context(), GeneralSettingsServices{.configFolder = config.path(),
                                                       .launchAtLoginEnabled = [this] { return desktopReports; }});
    }

    // An absent key gives nullopt, which keeps it apart from a stored false.
    [[nodiscard]] std::optional<QVariant> stored(const QString &key) const { return context.settings->value(key); }
    [[nodiscard]] QString entry() const { return config.filePath(u"autostart/com.corvane.native.desktop"_s); }
};

} // namespace

/// The general settings on their feature: the login item written and shown as the desktop
/// reports it, haptics read and stored, the black band stored and asked for on every
/// assignment, the settings sentence, and a state the views cannot write.
class tst_GeneralSettingsFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void launchAtLogin_data()
    {
        QTest::addColumn<bool>("entryBefore");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<bool>("desktopReports");
        QTest::addColumn<bool>("entryAfter");
        QTest::addColumn<QVariant>("message"); // invalid: none

        // In the first two rows the desktop agrees with the request, so the earlier sentence is
        // expected to be gone.
        QTest::newRow("switched on") << false << true << true << true << QVariant();
        QTest::newRow("switched off removes the entry") << true << false << false << false << QVariant();
        // The entry is written but the desktop still says off: the file stays, the state shows off
        // and the sentence explains the difference.
        QTest::newRow("the desktop does not follow")
            << false << true << false << true << QVariant(u"The system did not apply the login-item change."_s);
    }
    void launchAtLogin()
    {
        QFETCH(bool, entryBefore);
        QFETCH(bool, requested);
        QFETCH(bool, desktopReports);
        QFETCH(bool, entryAfter);
        QFETCH(QVariant, message);

        SettingsFlow f;
        // setEnabled returns something that tests false when it succeeds, hence the negation.
        if (entryBefore)
            QVERIFY(!LaunchAtLogin::setEnabled(f.config.path(), true, u"/usr/bin/corvane"_s));
        // A sentence is already showing, so a success has to clear it and a failure has to replace
        // it.
        f.feature->showSettingsMessage(u"an earlier message"_s);
        f.desktopReports = desktopReports;
        f.feature->setLaunchAtLogin(requested);

        QCOMPARE(QFile::exists(f.entry()), entryAfter);
        if (entryAfter)
            QVERIFY(LaunchAtLogin::isEnabled(f.config.path()));
        // Compared with the desktop's answer and not with `requested`: in the last row the request
        // is true and the state is false.
        QCOMPARE(f.feature->state()->launchAtLoginEnabled(), desktopReports);
        QCOMPARE(f.feature->state()->settingsMessage(),
                 message.isValid() ? std::optional<QString>(message.toString()) : std::nullopt);
        // The login item lives with the desktop: nothing is stored.
        QVERIFY(f.context.settings->keys().isEmpty());
    }

    void anAutostartEntryThatCannotBeWrittenIsReported()
    {
        SettingsFlow f;
        // A file where the autostart folder belongs.
        QFile blocker(f.config.filePath(u"autostart"_s));
        // Opening for writing creates the file. With a plain file under that name, the folder for
        // the entry cannot be made.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.feature->setLaunchAtLogin(true);
        QVERIFY(!f.feature->state()->launchAtLoginEnabled());
        // Two checks, since an optional holding an empty text would pass the first one and still
        // show the user nothing.
        QVERIFY(f.feature->state()->settingsMessage());
        QVERIFY(!f.feature->state()->settingsMessage()->isEmpty());
    }

    void launchReadsTheDesktopAndClearsTheSentence()
    {
        SettingsFlow f;
        f.feature->showSettingsMessage(u"an earlier message"_s);
        // The feature is built while the desktop says off, so the true seen below must come from
        // asking again during the load.
        f.desktopReports = true;
        f.feature->loadLaunchAtLogin();
        QVERIFY(f.feature->state()->launchAtLoginEnabled());
        QCOMPARE(f.feature->state()->settingsMessage(), std::nullopt);
    }

    void hapticsRead_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: absent
        QTest::addColumn<bool>("enabled");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("off") << QVariant(false) << false;
        QTest::newRow("on") << QVariant(true) << true;
        // QVariant's own conversion turns the text "false" into false and the number 0 into false.
        // Expecting true in both rows shows that only a stored boolean can switch haptics off.
        QTest::newRow("a text counts as on") << QVariant(u"false"_s) << true;
        QTest::newRow("a number counts as on") << QVariant(0) << true;
    }
    void hapticsRead()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, enabled);
        // An invalid variant stands for a missing key, so the map is left empty and no invalid
        // value is stored.
        SettingsFlow f(stored.isValid() ? QVariantMap{{u"hapticsEnabled"_s, stored}} : QVariantMap());
        f.feature->loadHaptics();
        QCOMPARE(f.feature->state()->hapticsEnabled(), enabled);
    }

    void hapticsStoreOnlyAChange()
    {
        SettingsFlow f;
        f.feature->loadHaptics();
        f.feature->setHapticsEnabled(false);
        QCOMPARE(f.stored(u"hapticsEnabled"_s), std::optional<QVariant>(false));
        QVERIFY(!f.feature->state()->hapticsEnabled());
        // The marker is a value the setter would never store. It survives a call that writes
        // nothing and is lost in one that writes.
        const QVariant marker(u"not written"_s);
        f.context.settings->set(u"hapticsEnabled"_s, marker);
        // The feature already holds false, so this call is no change, whatever the settings
        // contain by now.
        f.feature->setHapticsEnabled(false);
        QCOMPARE(f.stored(u"hapticsEnabled"_s), std::optional<QVariant>(marker));
        f.feature->setHapticsEnabled(true);
        QCOMPARE(f.stored(u"hapticsEnabled"_s), std::optional<QVariant>(true));
    }

    void blackBandIsStoredAndAskedForOnEveryAssignment_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: absent
        QTest::addColumn<bool>("loaded");
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("on") << QVariant(true) << true;
        // The number 1 switches the band on, whereas haptics treats even the number 0 as on; the
        // two keys are read by different rules.
        QTest::newRow("a number 1 counts as on") << QVariant(qint64(1)) << true;
        QTest::newRow("another text counts as off") << QVariant(u"yes please"_s) << false;
    }
    void blackBandIsStoredAndAskedForOnEveryAssignment()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, loaded);
        SettingsFlow f(stored.isValid() ? QVariantMap{{u"fullBlackMenuBar"_s, stored}} : QVariantMap());
        // The spy is attached before the load, because the load itself emits the first request.
        QSignalSpy bands(f.feature.get(), &GeneralSettingsFeature::blackBandRequested);
        // Reading stores the key back and applies the band, so the key exists after every launch.
        f.feature->loadBlackBand(SettingsReader(*f.context.settings));
        QCOMPARE(f.feature->state()->fullBlackMenuBar(), loaded);
        QCOMPARE(f.stored(u"fullBlackMenuBar"_s), std::optional<QVariant>(loaded));
        QCOMPARE(bands.count(), 1);
        QCOMPARE(bands.last().at(0).toBool(), loaded);

        // The same value again is stored and applied again.
        f.context.settings->set(u"fullBlackMenuBar"_s, u"not written"_s);
        // Unlike haptics, an equal value is written again: the marker is replaced and the signal
        // count goes from 1 to 2.
        f.feature->setFullBlackMenuBar(loaded);
        QCOMPARE(f.stored(u"fullBlackMenuBar"_s), std::optional<QVariant>(loaded));
        QCOMPARE(bands.count(), 2);
        f.feature->setFullBlackMenuBar(!loaded);
        QCOMPARE(f.feature->state()->fullBlackMenuBar(), !loaded);
        QCOMPARE(bands.count(), 3);
        // The count alone would not show which way the band was asked to go, so the signal's
        // argument is checked as well.
        QCOMPARE(bands.last().at(0).toBool(), !loaded);
    }

    void viewsCannotWriteTheState()
    {
        SettingsFlow f;
        // The band is off by default, so assigning true would be visible if the view could write.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "GeneralSettingsState", "state.fullBlackMenuBar = true");
        QVERIFY(!f.feature->state()->fullBlackMenuBar());
    }
};

} // namespace GeneralSettingsFeatureTest

QTEST_MAIN(GeneralSettingsFeatureTest::tst_GeneralSettingsFeature)
#include "tst_GeneralSettingsFeature.moc"
