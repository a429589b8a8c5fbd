/*
 * Tests how Motion decides whether to reduce animations, from the desktop portal's settings, from
 * its change signals or from a forced value. Most tests start a mock portal on a D-Bus connection,
 * construct Motion on that connection and wait until both of its reads have been answered before
 * they look at reduce(). Waiting matters because reads and signals arrive through the event loop.
 * The environment variable is tested apart, through the static function that parses it.
 */
#include "AsyncTestSupport.h"
#include "DbusMockService.h"
#include "CorvaneSharedUI/Motion/Motion.h"

#include <QtDBus/QDBusVariant>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace MotionTest {

namespace {

using Settings = QMap<QString, QString>;

// The names come from Motion's own constants, so the mock portal answers to exactly what Motion
// asks for.
const QString gnomeNamespace = QString::fromLatin1(Motion::gnomeNamespace);
const QString gnomeKey = QString::fromLatin1(Motion::gnomeKey);
const QString kdeNamespace = QString::fromLatin1(Motion::kdeNamespace);
const QString kdeKey = QString::fromLatin1(Motion::kdeKey);
const QString settingsInterface = QString::fromLatin1(Motion::settingsInterface);

// A fake desktop portal whose Settings.Read answers the given Python values, keyed
// "namespace key", and "not found" for any other setting, as the real portal does.
bool startPortal(DbusMockService &mock, const Settings &values)
{
    if (!mock.start(QString::fromLatin1(Motion::portalService), QString::fromLatin1(Motion::portalPath),
                    settingsInterface))
        return false;
    // Collects the entries of a Python dictionary, each in the form 'namespace key':
    // dbus.Boolean(False), and the comma after the last one is valid Python. The values go in as
    // code, not as strings, so a caller must pass a Python expression.
    QString table;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        table += u"'%1': %2, "_s.arg(it.key(), it.value());
    const QString code = u"values = {%1}\n"
                         "key = args[0] + ' ' + args[1]\n"
                         "if key not in values:\n"
                         "    raise dbus.exceptions.DBusException('Requested setting not found', "
                         "name='org.freedesktop.portal.Error.NotFound')\n"
                         "ret = values[key]\n"_s.arg(table);
    // Read takes two strings, the namespace and the key, and answers with a variant.
    return mock.addMethod(settingsInterface, {u"Read"_s, u"ss"_s, u"v"_s, code});
}

// Both reads have reached the mock and their replies have been delivered.
void awaitReads(DbusMockService &mock)
{
    // Two because Motion asks for the GNOME key and the KDE key, whether or not the portal has
    // them.
    QTRY_COMPARE(mock.methodCalls(u"Read"_s).size(), 2);
    AsyncTestSupport::settle();
}

} // namespace

class MotionTest : public QObject
{
    Q_OBJECT

private slots:
    void readsThePortal_data()
    {
        QTest::addColumn<Settings>("values");
        QTest::addColumn<bool>("reduce");
        // The same "namespace key" form, with one space, that the mock's code builds from its
        // arguments; otherwise the lookup would end in "not found".
        const QString gnome = gnomeNamespace + u' ' + gnomeKey;
        const QString kde = kdeNamespace + u' ' + kdeKey;
        QTest::newRow("GNOME animations off") << Settings{{gnome, u"dbus.Boolean(False)"_s}} << true;
        QTest::newRow("GNOME animations on") << Settings{{gnome, u"dbus.Boolean(True)"_s}} << false;
        QTest::newRow("KDE speed factor 0") << Settings{{kde, u"dbus.Double(0.0)"_s}} << true;
        QTest::newRow("KDE speed factor 0.5") << Settings{{kde, u"dbus.Double(0.5)"_s}} << false;
        // Either desktop's setting is enough to reduce motion, so GNOME's "on" must not cancel
        // KDE's 0.
        QTest::newRow("GNOME on, KDE off") << Settings{{gnome, u"dbus.Boolean(True)"_s},
                                                                      {kde, u"dbus.Double(0.0)"_s}} << true;
        // The value has the wrong type. It must be ignored, not converted, or the text 'false'
        // would switch animations off.
        QTest::newRow("GNOME key holds text") << Settings{{gnome, u"dbus.String('false')"_s}} << false;
        QTest::newRow("neither setting exists") << Settings{} << false;
    }
    void readsThePortal()
    {
        QFETCH(Settings, values);
        QFETCH(bool, reduce);
        DbusMockService mock;
        QVERIFY2(startPortal(mock, values), qPrintable(mock.errorString()));
        // The reads are asynchronous, but a reply that is already in when the read awaits it is
        // taken at once, so the value right after construction is not checked.
        Motion motion(mock.connection(), std::nullopt);
        awaitReads(mock);
        QCOMPARE(motion.reduce(), reduce);
    }

    void followsSettingChanges()
    {
        DbusMockService mock;
        QVERIFY2(startPortal(mock, {{gnomeNamespace + u' ' + gnomeKey, u"dbus.Boolean(True)"_s}}),
                 qPrintable(mock.errorString()));
        Motion motion(mock.connection(), std::nullopt);
        awaitReads(mock);
        // Attached after the first reads have settled, so that it counts only what the signals
        // below cause.
        QSignalSpy changes(&motion, &Motion::reduceChanged);

        // The setting says whether animations are enabled, so false here means reduce becomes
        // true.
        QVERIFY(mock.emitSignal(settingsInterface, u"SettingChanged"_s, u"ssv"_s,
                                {gnomeNamespace, gnomeKey, QVariant::fromValue(QDBusVariant(false))}));
        QTRY_COMPARE(motion.reduce(), true);
        // A setting Motion does not use. It is sent between the two real changes, so a reaction to
        // it would show in the count at the end.
        QVERIFY(mock.emitSignal(settingsInterface, u"SettingChanged"_s, u"ssv"_s,
                                {u"org.gnome.desktop.interface"_s, u"font-name"_s, QVariant::fromValue(QDBusVariant(u"Cantarell"_s))}));
        QVERIFY(mock.emitSignal(settingsInterface, u"SettingChanged"_s, u"ssv"_s,
                                {gnomeNamespace, gnomeKey, QVariant::fromValue(QDBusVariant(true))}));
        QTRY_COMPARE(motion.reduce(), false);
        // One change to true and one back to false; the font setting added none.
        QCOMPARE(changes.size(), 2);
    }

    void withoutAPortalMotionStaysOn()
    {
        // The private bus has no portal: the read fails and nothing changes.
        Motion motion(QDBusConnection::sessionBus(), std::nullopt);
        QSignalSpy changes(&motion, &Motion::reduceChanged);
        DbusMockService unrelated; // a round trip on the bus, after which the failed reads are in
        QVERIFY(unrelated.start(u"org.example.Unrelated"_s, u"/"_s, u"org.example.Unrelated"_s));
        AsyncTestSupport::settle();
        QCOMPARE(motion.reduce(), false);
        // The value alone would not show a brief switch to true and back, which the count does.
        QCOMPARE(changes.size(), 0);
    }

    void overrideWinsAndReadsNothing_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::newRow("forced on") << true;
        QTest::newRow("forced off") << false;
    }
    void overrideWinsAndReadsNothing()
    {
        QFETCH(bool, forced);
        DbusMockService mock;
        // The stored setting asks for the opposite of the forced value: with forced true,
        // animations are enabled, which by itself would give reduce() false. A read that won over
        // the override would therefore show.
        QVERIFY2(startPortal(mock, {{gnomeNamespace + u' ' + gnomeKey, forced ? u"dbus.Boolean(True)"_s
                                                                               : u"dbus.Boolean(False)"_s}}),
                 qPrintable(mock.errorString()));
        Motion motion(mock.connection(), forced);
        // Checked straight after construction, unlike in the portal tests, since a forced value
        // has no reply to wait for.
        QCOMPARE(motion.reduce(), forced);
        QVERIFY(mock.emitSignal(settingsInterface, u"SettingChanged"_s, u"ssv"_s,
                                {gnomeNamespace, gnomeKey, QVariant::fromValue(QDBusVariant(!forced))}));
        AsyncTestSupport::settle();
        // With an override the portal must not be asked at all, not merely overruled.
        QCOMPARE(mock.methodCalls(u"Read"_s).size(), 0);
        QCOMPARE(motion.reduce(), forced);
    }

    void environmentOverride_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<std::optional<bool>>("expected");
        QTest::newRow("1") << QByteArray("1") << std::optional<bool>(true);
        QTest::newRow("TRUE") << QByteArray("TRUE") << std::optional<bool>(true);
        QTest::newRow("0") << QByteArray("0") << std::optional<bool>(false);
        QTest::newRow("false with space") << QByteArray(" false ") << std::optional<bool>(false);
        // A null QByteArray stands for a variable that is not set, which differs from one set to
        // an empty text.
        QTest::newRow("unset") << QByteArray() << std::optional<bool>();
        QTest::newRow("not understood") << QByteArray("maybe") << std::optional<bool>();
    }
    void environmentOverride()
    {
        QFETCH(QByteArray, value);
        QFETCH(std::optional<bool>, expected);
        // isNull() rather than isEmpty(), because only the null value means that the variable has
        // to be removed.
        if (value.isNull())
            qunsetenv(Motion::overrideVariable);
        else
            qputenv(Motion::overrideVariable, value);
        // Besides keeping the expected warning out of the log, ignoreMessage fails the test if no
        // warning matching "neither" appears.
        if (value == "maybe")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"neither"_s));
        QCOMPARE(Motion::overrideFromEnvironment(), expected);
        // Leaves no override behind in the process environment for the tests that run later.
        qunsetenv(Motion::overrideVariable);
    }

    void destroyedWhileReading()
    {
        DbusMockService mock;
        QVERIFY2(startPortal(mock, {{gnomeNamespace + u' ' + gnomeKey, u"dbus.Boolean(False)"_s}}),
                 qPrintable(mock.errorString()));
        auto motion = std::make_unique<Motion>(mock.connection(), std::nullopt);
        // Destroyed before the event loop has run again, so the replies cannot have been handled
        // by a running loop yet.
        motion.reset();
        // The calls were already sent and still reach the mock, which answers them.
        QTRY_COMPARE(mock.methodCalls(u"Read"_s).size(), 2);
        AsyncTestSupport::settle(); // the replies arrive for an object that is gone
    }
};

} // namespace MotionTest

QTEST_GUILESS_MAIN(MotionTest::MotionTest)
#include "tst_Motion.moc"
