/*
 * Checks the smart-home section's texts as plain values, without loading any QML. The credential
 * and caption tests call their functions directly, while the last one puts a Tuya state into a
 * SmartHomeState and compares the whole content built from it. The data rows mostly settle
 * precedence: which of several applicable captions wins, and what counts as filled in or pinned.
 * One helper supplies the device for both the caption and the content tests.
 */
#include "CorvaneDashboardUI/Editors/SmartHome/SmartHomeEditorTexts.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SmartHomeEditorTextsTest {

namespace {

// Only the online flag and the readings vary; the fixed identifier "d1" is what the pin rows below
// refer to.
TuyaDevice smartHomeTextsDevice(bool online, const QMap<QString, TuyaValue> &status)
{
    TuyaDevice device;
    device.id = u"d1"_s;
    device.name = u"Lamp"_s;
    device.online = online;
    device.category = u"dj"_s;
    device.status = status;
    return device;
}

} // namespace

/// The smart-home section's texts: the connect button's rule, the devices' captions, pins and
/// scenes.
class tst_SmartHomeEditorTexts : public QObject
{
    Q_OBJECT

private slots:
    // Number formatting follows the default locale, and a comma as decimal separator would turn
    // the expected 21.5 into 21,5.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void connectNeedsBothCredentials_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("spaces and tabs") << u" \t  "_s << false;
        // Spaces and tabs alone count as blank, but a line break does not, so "\n" enables the
        // button where " \t  " leaves it disabled.
        QTest::newRow("only a line break") << u"\n"_s << true;
        QTest::newRow("secret with spaces around") << u"  s3cret "_s << true;
    }
    void connectNeedsBothCredentials()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QCOMPARE(SmartHomeEditorTexts::tuyaReady(u"id"_s, text), enabled);
        // A blank first credential refuses every row, including those whose second one is accepted
        // above.
        QVERIFY(!SmartHomeEditorTexts::tuyaReady(u" "_s, text));
    }

    void tuyaCaptions_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QStringList>("codes"); // "switch_led=1", "temp_current=215"
        QTest::addColumn<QString>("caption");
        // Being offline outranks any reading the device still carries.
        QTest::newRow("offline with readings") << false << QStringList{u"temp_current=215"_s} << u"Offline"_s;
        // The raw temperature is in tenths, so 215 reads as 21.5, and it wins over the switch
        // being on.
        QTest::newRow("readings before power") << true << QStringList{u"switch_led=1"_s, u"temp_current=215"_s}
                                               << u"21.5\u00B0C"_s;
        QTest::newRow("power on") << true << QStringList{u"switch_led=1"_s} << u"On"_s;
        QTest::newRow("power off") << true << QStringList{u"switch_led=0"_s} << u"Off"_s;
        // An online device with neither a temperature nor a switch falls back to its connection
        // state.
        QTest::newRow("neither") << true << QStringList{} << u"Online"_s;
    }
    void tuyaCaptions()
    {
        QFETCH(bool, online);
        QFETCH(QStringList, codes);
        QFETCH(QString, caption);
        QMap<QString, TuyaValue> status;
        for (const QString &entry : codes) {
            const QString code = entry.section(u'=', 0, 0);
            const qint64 value = entry.section(u'=', 1).toLongLong();
            // The code's prefix picks the type: "switch_led=1" becomes the boolean true,
            // "temp_current=215" the integer 215.
            status.insert(code, code.startsWith(u"switch"_s) ? TuyaValue::fromBool(value != 0) : TuyaValue::fromInt(value));
        }
        QCOMPARE(SmartHomeEditorTexts::tuyaCaption(smartHomeTextsDevice(online, status), std::nullopt), caption);
    }

    void smartHomeDevicesAndScenes_data()
    {
        QTest::addColumn<QStringList>("pinned");
        QTest::addColumn<bool>("scenesLoaded");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QStringList>("sceneTitles");
        // An empty pin list means that all devices are shown, not none.
        QTest::newRow("nothing pinned, scenes not loaded")
            << QStringList{} << false << QString() << u"Devices (the notch shows all of them)"_s << QStringList{};
        // The headline counts pins and not matching devices: "d1" and "gone" make 2 although only
        // one device exists.
        QTest::newRow("a pin of a device gone still counts")
            << QStringList{u"d1"_s, u"gone"_s} << true << QString() << u"Devices (the notch shows 2)"_s
            << QStringList{u"Run"_s, u"Run"_s};
        // Only the scene whose identifier matches the running one changes its title; the other
        // keeps "Run".
        QTest::newRow("one scene runs") << QStringList{u"d1"_s} << true << u"s2"_s << u"Devices (the notch shows 1)"_s
                                        << QStringList{u"Run"_s, u"Running\u2026"_s};
    }
    void smartHomeDevicesAndScenes()
    {
        QFETCH(QStringList, pinned);
        QFETCH(bool, scenesLoaded);
        QFETCH(QString, running);
        QFETCH(QString, headline);
        QFETCH(QStringList, sceneTitles);
        TuyaState state;
        state.connected = true;
        state.devices = {smartHomeTextsDevice(true, {{u"switch_led"_s, TuyaValue::fromBool(true)}})};
        state.pinned = pinned;
        if (scenesLoaded)
            state.scenes = QList<TuyaScene>{{u"s1"_s, u"Evening"_s, u"7"_s}, {u"s2"_s, u"Night"_s, u"7"_s}};
        // Left at its default for an empty name, so that "no scene runs" is not expressed as a
        // scene with an empty identifier.
        if (!running.isEmpty())
            state.runningScene = running;
        SmartHomeState editor;
        editor.setTuya(state);
        const SmartHomeEditorContent content = SmartHomeEditorTexts::smartHome(&editor);
        QCOMPARE(content.devicesHeadline, headline);
        // The flag reflects an explicit pin only. With nothing pinned it is false, even though the
        // headline says that all devices are shown. The symbol is taken from the device itself, so
        // this checks that it is passed on, not which one it is.
        QCOMPARE(content.devices, (QList<SmartHomeEditorDevice>{{.id = u"d1"_s,
                                                                 .name = u"Lamp"_s,
                                                                 .symbol = state.devices.constFirst().symbol(),
                                                                 .caption = u"On"_s,
                                                                 .pinned = pinned.contains(u"d1"_s)}}));
        QStringList titles;
        for (const SmartHomeEditorScene &scene : content.scenes)
            titles.append(scene.title);
        QCOMPARE(titles, sceneTitles);
        // The last scene must be "s2", which shows that the scenes keep their given order. The
        // guard matters because constLast() must not be called on an empty list.
        if (scenesLoaded)
            QCOMPARE(content.scenes.constLast().id, u"s2"_s);
        QCOMPARE(content.sceneRunning, !running.isEmpty());
        // The test sets no region, so this is the default one.
        QCOMPARE(content.region, u"sg"_s);
        // Values and titles are parallel lists matched by index, so a region has to be added to
        // both at the same position.
        QCOMPARE(content.regionValues.size(), content.regionTitles.size());
        QCOMPARE(content.regionTitles,
                 (QStringList{u"Singapore"_s, u"Western America"_s, u"Eastern America"_s, u"Central Europe"_s,
                              u"Western Europe"_s, u"India"_s, u"China"_s}));
    }
};

} // namespace SmartHomeEditorTextsTest

QTEST_MAIN(SmartHomeEditorTextsTest::tst_SmartHomeEditorTexts)
#include "tst_SmartHomeEditorTexts.moc"
