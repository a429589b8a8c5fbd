/*
 * Runs D-Bus calls, property reads, writes and GetAll against a mock service and compares the
 * value or error kind of each result. The mock is started once in initTestCase, which also
 * registers the methods and properties that most later slots name, so those slots depend on it.
 * Coroutines are waited on with QCoro::waitFor, which lets a slot read as straight-line code. The
 * methodCall table mixes reply types, so results are reduced to one pair of variant and optional
 * error kind before they are compared. Reading a property out of a ready map is tested without the
 * bus.
 */
#include "DbusMockService.h"
#include "CorvaneServices/Bus/DBusCall.h"

#include <QCoro/QCoroTask>
#include <QtDBus/QDBusObjectPath>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace DBusCallTest {

namespace {

const QString service = u"org.corvane.BusTest"_s;
const DBusTarget target{service, u"/org/corvane/BusTest"_s, u"org.corvane.BusTest"_s};

// Level has no fallback while Label falls back to "unnamed". The tests on ready maps rely on that
// difference: without its entry, Label still gives a value and Level gives NoSuchMember.
const DBusProperty<double> level{u"Level"_s};
const DBusProperty<QString> label{u"Label"_s, u"unnamed"_s};
const DBusProperty<QList<QDBusObjectPath>> childPaths{u"Children"_s};

/// How a row asks for the reply.
enum class Asked { Number, Text, Paths, Nothing };

/// The value or the error kind of a result, so one table column holds either.
template<typename T>
std::pair<QVariant, std::optional<DBusError::Kind>> outcome(const DBusResult<T> &result)
{
    if (!result)
        return {QVariant(), result.error().kind};
    // Success without a value becomes an invalid variant with no kind, which is what the Forget
    // row expects. With if constexpr the fromValue branch is not instantiated for DBusDone.
    if constexpr (std::is_same_v<T, DBusDone>)
        return {QVariant(), std::nullopt};
    else
        return {QVariant::fromValue(*result), std::nullopt};
}

// Keeps order and duplicates, so an expected list can be written as a plain QStringList.
QStringList pathNames(const QList<QDBusObjectPath> &paths)
{
    QStringList names;
    for (const QDBusObjectPath &path : paths)
        names.append(path.path());
    return names;
}

} // namespace

/// The D-Bus helper against a fake service on a private bus (dbus-run-session).
class tst_DBusCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here or below ends the run before any test slot, because Qt Test skips them
        // all when initTestCase fails.
        QVERIFY2(m_mock.start(service, target.path, target.interface), qPrintable(m_mock.errorString()));
        // The last field of a mock method is Python source run for a call. It reads its input from
        // args and leaves the reply in ret. The name and message raised here are compared
        // literally in errorCarriesTheServiceNameAndMessage, so change both together.
        const QString raise = u"raise dbus.exceptions.DBusException('not allowed', "
                              "name='org.corvane.BusTest.Error.Denied')"_s;
        // The two middle fields are the D-Bus signatures of input and output. "u" is an unsigned
        // 32-bit integer, hence call<uint> for Asked::Number.
        QVERIFY(m_mock.addMethod(target.interface, {u"Count"_s, u""_s, u"u"_s, u"ret = 7"_s}));
        QVERIFY(m_mock.addMethod(target.interface, {u"Echo"_s, u"s"_s, u"s"_s, u"ret = args[0]"_s}));
        QVERIFY(m_mock.addMethod(target.interface, {u"Paths"_s, u""_s, u"ao"_s,
                                                    u"ret = ['/org/corvane/a', '/org/corvane/b']"_s}));
        QVERIFY(m_mock.addMethod(target.interface, {u"Forget"_s, u""_s, u""_s, u""_s}));
        QVERIFY(m_mock.addMethod(target.interface, {u"Refuse"_s, u""_s, u""_s, raise}));
        // The properties slot reads 42.5 first, changes it and puts it back.
        QVERIFY(m_mock.addProperty(target.interface, level.name, 42.5));
        QVERIFY(m_mock.addProperty(target.interface, u"Label"_s, u"desk"_s));
        QVERIFY(m_mock.addProperty(target.interface, childPaths.name,
                                   QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(u"/org/corvane/c"_s)})));
    }

    void methodCall_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<Asked>("asked");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<DBusError::Kind>>("error");

        using K = std::optional<DBusError::Kind>;
        // An empty K() means that success is expected. A row with an error kind has an invalid
        // QVariant as its value, matching what outcome returns on failure.
        QTest::newRow("a number") << u"Count"_s << QVariantList{} << Asked::Number << QVariant(7u) << K();
        QTest::newRow("a text sent and returned")
            << u"Echo"_s << QVariantList{u"hello"_s} << Asked::Text << QVariant(u"hello"_s) << K();
        QTest::newRow("a list of object paths")
            << u"Paths"_s << QVariantList{} << Asked::Paths
            << QVariant(QStringList{u"/org/corvane/a"_s, u"/org/corvane/b"_s}) << K();
        QTest::newRow("no reply value wanted") << u"Forget"_s << QVariantList{} << Asked::Nothing << QVariant() << K();
        QTest::newRow("a number asked as text is a bad reply")
            << u"Count"_s << QVariantList{} << Asked::Text << QVariant() << K(DBusError::Kind::BadReply);
        QTest::newRow("paths asked as a number are a bad reply")
            << u"Paths"_s << QVariantList{} << Asked::Number << QVariant() << K(DBusError::Kind::BadReply);
        // Forget succeeds when nothing is asked of it, as in the row above, but its empty reply
        // cannot supply a text.
        QTest::newRow("a value asked of a method that gives none")
            << u"Forget"_s << QVariantList{} << Asked::Text << QVariant() << K(DBusError::Kind::BadReply);
        QTest::newRow("the service refuses")
            << u"Refuse"_s << QVariantList{} << Asked::Nothing << QVariant() << K(DBusError::Kind::Failed);
        // 42 travels as an integer while Echo is registered to take "s". The call itself fails, so
        // the kind is Failed and not BadReply, which is for replies that arrive with the wrong
        // type.
        QTest::newRow("arguments of the wrong type")
            << u"Echo"_s << QVariantList{42} << Asked::Text << QVariant() << K(DBusError::Kind::Failed);
        // Vanish is not among the methods registered in initTestCase.
        QTest::newRow("no such method")
            << u"Vanish"_s << QVariantList{} << Asked::Nothing << QVariant() << K(DBusError::Kind::NoSuchMember);
    }

    void methodCall()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(Asked, asked);
        QFETCH(QVariant, value);
        QFETCH(std::optional<DBusError::Kind>, error);

        const QDBusConnection bus = m_mock.connection();
        std::pair<QVariant, std::optional<DBusError::Kind>> got;
        // The reply type is a template argument, so a row can pick it at run time only through a
        // switch with one instantiation per case.
        switch (asked) {
        case Asked::Number:
            got = outcome(QCoro::waitFor(DBusCall::call<uint>(bus, target, method, arguments)));
            break;
        case Asked::Text:
            got = outcome(QCoro::waitFor(DBusCall::call<QString>(bus, target, method, arguments)));
            break;
        // The table holds the paths as a QStringList, so this case converts them with pathNames in
        // place of calling outcome.
        case Asked::Paths: {
            const auto paths = QCoro::waitFor(DBusCall::call<QList<QDBusObjectPath>>(bus, target, method, arguments));
            // Both branches must have the same pair type, which is why the empty optional is
            // spelled out.
            got = paths ? std::pair{QVariant(pathNames(*paths)), std::optional<DBusError::Kind>()}
                        : std::pair{QVariant(), std::optional(paths.error().kind)};
            break;
        }
        case Asked::Nothing:
            got = outcome(QCoro::waitFor(DBusCall::call<DBusDone>(bus, target, method, arguments)));
            break;
        }
        // The kind goes first: QCOMPARE leaves the slot on a mismatch, so an unexpected error is
        // reported by its kind and not as an invalid value.
        QCOMPARE(got.second, error);
        QCOMPARE(got.first, value);
    }

    void errorCarriesTheServiceNameAndMessage()
    {
        const auto result = QCoro::waitFor(DBusCall::call<DBusDone>(m_mock.connection(), target, u"Refuse"_s));
        QVERIFY(!result);
        // Compares the whole error, where the other tests look at the kind alone.
        QCOMPARE(result.error(), (DBusError{DBusError::Kind::Failed, u"org.corvane.BusTest.Error.Denied"_s,
                                            u"not allowed"_s}));
    }

    void nobodyThere_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<DBusError::Kind>("error");

        QTest::newRow("no service owns the name") << true << DBusError::Kind::NoService;
        QTest::newRow("no connection") << false << DBusError::Kind::NotConnected;
    }

    void nobodyThere()
    {
        QFETCH(bool, connected);
        QFETCH(DBusError::Kind, error);
        // Building a QDBusConnection from a name that was never connected opens nothing; it gives
        // a disconnected object.
        const QDBusConnection bus = connected ? m_mock.connection() : QDBusConnection(u"never opened"_s);
        const DBusTarget absent{u"org.corvane.Nobody"_s, u"/"_s, u"org.corvane.Nobody"_s};
        const auto call = QCoro::waitFor(DBusCall::call<uint>(bus, absent, u"Count"_s));
        QVERIFY(!call);
        QCOMPARE(call.error().kind, error);
        // A property read must report the same kind as a method call, both for a missing owner and
        // for a missing connection.
        const auto property = QCoro::waitFor(DBusCall::get(bus, absent, level));
        QVERIFY(!property);
        QCOMPARE(property.error().kind, error);
    }

    void timeOut()
    {
        // A service of its own: the mock answers nothing while it sleeps.
        DbusMockService slow;
        const QString name = u"org.corvane.SlowTest"_s;
        QVERIFY2(slow.start(name, u"/"_s, name), qPrintable(slow.errorString()));
        QVERIFY(slow.addMethod(name, {u"Sleep"_s, u""_s, u""_s, u"time.sleep(30)"_s}));
        const DBusTarget sleeper{name, u"/"_s, name};
        // The method sleeps 30 s and the limit is 50 ms, so a reply cannot win the race. The empty
        // braces are the argument list, needed to reach the time limit after it.
        const auto result = QCoro::waitFor(DBusCall::call<DBusDone>(slow.connection(), sleeper, u"Sleep"_s, {}, 50ms));
        QVERIFY(!result);
        QCOMPARE(result.error().kind, DBusError::Kind::TimedOut);
    }

    void properties()
    {
        const QDBusConnection bus = m_mock.connection();
        // On an error valueOr gives 0, which differs from 42.5, so a failed read also fails the
        // comparison.
        QCOMPARE(QCoro::waitFor(DBusCall::get(bus, target, level)).valueOr(0), 42.5);
        QCOMPARE(QCoro::waitFor(DBusCall::get(bus, target, label)).valueOr({}), u"desk"_s);
        const auto paths = QCoro::waitFor(DBusCall::get(bus, target, childPaths));
        QVERIFY(paths);
        QCOMPARE(pathNames(*paths), QStringList{u"/org/corvane/c"_s});

        // Level holds a double; asking for it as text must not convert it.
        const auto asText = QCoro::waitFor(DBusCall::get(bus, target, DBusProperty<QString>{level.name}));
        QVERIFY(!asText);
        QCOMPARE(asText.error().kind, DBusError::Kind::BadReply);
        // A fallback stands in for a property missing from GetAll, never for a failed Get.
        const auto missing = QCoro::waitFor(DBusCall::get(bus, target, DBusProperty<QString>{u"Missing"_s, u"x"_s}));
        QVERIFY(!missing);
        QCOMPARE(missing.error().kind, DBusError::Kind::NoSuchMember);

        QVERIFY(QCoro::waitFor(DBusCall::set(bus, target, level, 10.25)));
        QCOMPARE(QCoro::waitFor(DBusCall::get(bus, target, level)).valueOr(0), 10.25);
        // The GetAll check below expects 42.5 again.
        QVERIFY(QCoro::waitFor(DBusCall::set(bus, target, level, 42.5)));

        const auto all = QCoro::waitFor(DBusCall::getAll(bus, target));
        QVERIFY(all);
        // One answer serves all three properties; from picks each out of the map without another
        // call.
        QCOMPARE(level.from(*all).valueOr(0), 42.5);
        QCOMPARE(label.from(*all).valueOr({}), u"desk"_s);
        QCOMPARE(pathNames(childPaths.from(*all).valueOr({})), QStringList{u"/org/corvane/c"_s});
        // The service and path exist, but the interface is unknown there, which counts as a
        // missing member and not as a missing service.
        const DBusTarget otherInterface{service, target.path, u"org.corvane.Unknown"_s};
        const auto none = QCoro::waitFor(DBusCall::getAll(bus, otherInterface));
        QVERIFY(!none);
        QCOMPARE(none.error().kind, DBusError::Kind::NoSuchMember);
    }

    void propertyFromAnswer_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<DBusError::Kind>>("error");

        using K = std::optional<DBusError::Kind>;
        QTest::newRow("present") << QVariantMap{{u"Label"_s, u"desk"_s}} << QVariant(u"desk"_s) << K();
        QTest::newRow("missing with a fallback") << QVariantMap{} << QVariant(u"unnamed"_s) << K();
        // The fallback covers a missing entry, not a wrong one: 3u under Label gives BadReply, not
        // "unnamed".
        QTest::newRow("of another type") << QVariantMap{{u"Label"_s, 3u}} << QVariant()
                                         << K(DBusError::Kind::BadReply);
        // A value that is still inside a QDBusVariant is unwrapped before its type is checked.
        QTest::newRow("wrapped in a variant") << QVariantMap{{u"Label"_s, QVariant::fromValue(QDBusVariant(u"x"_s))}}
                                              << QVariant(u"x"_s) << K();
    }

    void propertyFromAnswer()
    {
        QFETCH(QVariantMap, answer);
        QFETCH(QVariant, value);
        QFETCH(std::optional<DBusError::Kind>, error);
        const auto [gotValue, gotError] = outcome(label.from(answer));
        QCOMPARE(gotError, error);
        QCOMPARE(gotValue, value);
    }

    void requiredPropertyMissing()
    {
        // The map is not empty, but it lacks Level, and Level has no fallback to use.
        const DBusResult<double> result = level.from({{u"Label"_s, u"desk"_s}});
        QVERIFY(!result);
        QCOMPARE(result.error().kind, DBusError::Kind::NoSuchMember);
    }

private:
    DbusMockService m_mock;
};

} // namespace DBusCallTest

// The guiless main creates a QCoreApplication, which gives waitFor an event loop without needing a
// display. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(DBusCallTest::tst_DBusCall)
#include "tst_DBusCall.moc"
