/*
 * Tests how features are listed, checked for order, made and ended, using small fakes that write
 * each step of their lives to a shared log. A registration describes a class and what it needs;
 * orderFault turns a bad list into a readable sentence, and a FeatureSet makes the features of a
 * good list through a host. Alarm and Snooze need each other, which works because one of the two
 * needs is marked as a later one. The last test applies the same order check to the application's
 * own list.
 */
#include "FeatureTestContext.h"

#include "CorvaneFeatures/Kit/FeatureList.h"
#include "CorvaneFeatures/Kit/FeatureSet.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FeatureRegistrationTest {

/// What the fake features of these tests did, in order: "made <name>", "teardown <name>",
/// "deleted <name>".
QStringList &events()
{
    // One log for the whole process, returned by reference so that fakes can append and tests can
    // clear it. A test must clear it first, or it sees the lines of earlier features.
    static QStringList happened;
    return happened;
}

/// A feature that records its life and finds the features it needs.
class RecordingFeature : public QObject, public Feature
{
    Q_OBJECT

public:
    RecordingFeature(QLatin1StringView name, QObject *parent) : QObject(parent), m_name(name)
    {
        events().append(u"made "_s + name);
    }
    ~RecordingFeature() override { events().append(u"deleted "_s + m_name); }

    [[nodiscard]] QLatin1StringView featureName() const override { return m_name; }
    void teardown() override { events().append(u"teardown "_s + m_name); }

private:
    // A view that owns no text, so the name passed in has to outlive the feature. The string
    // literals used by the fakes do.
    QLatin1StringView m_name;
};

class Clock : public RecordingFeature
{
    Q_OBJECT

public:
    Clock(FeatureContext, QObject *parent) : RecordingFeature("clock"_L1, parent) { }
};

// Needs Clock when it is made, so Clock must stand before it in a list. Snooze is only needed
// later and may stand after it, which is what allows Snooze to need Alarm in turn.
class Alarm : public RecordingFeature
{
    Q_OBJECT

public:
    using Needs = FeatureNeeds<Clock, Later<class Snooze>>;

    Alarm(Clock &clock, QObject *parent) : RecordingFeature("alarm"_L1, parent), clock(&clock) { }
    // Takes the finished Clock from the build at once, but for Snooze only a link, as no Snooze
    // exists yet when the list runs clock, alarm, snooze. The link is resolved when get() is
    // called on it.
    static Alarm *make(FeatureBuild<Alarm> &build)
    {
        auto *alarm = new Alarm(build.feature<Clock>(), build.owner());
        alarm->snooze = std::make_unique<FeatureLink<Snooze>>(build.later<Snooze>());
        return alarm;
    }

    Clock *clock;
    std::unique_ptr<FeatureLink<Snooze>> snooze;
};

// Closes the circle with Alarm. Its own need is an immediate one, so it has to be listed after
// Alarm.
class Snooze : public RecordingFeature
{
    Q_OBJECT

public:
    using Needs = FeatureNeeds<Alarm>;

    Snooze(FeatureContext, QObject *parent) : RecordingFeature("snooze"_L1, parent) { }
};

/// A feature that needs one no list holds.
class Orphan : public RecordingFeature
{
    Q_OBJECT

public:
    using Needs = FeatureNeeds<Later<class Unlisted>>;

    Orphan(FeatureContext, QObject *parent) : RecordingFeature("orphan"_L1, parent) { }
};

class Unlisted : public RecordingFeature
{
    Q_OBJECT

public:
    Unlisted(FeatureContext, QObject *parent) : RecordingFeature("unlisted"_L1, parent) { }
};

/// The host of the fakes: a test context and the features made so far.
class TestHost final : public FeatureHost
{
public:
    FeatureContext context() override { return test.context(); }
    QObject *owner() override { return &parent; }
    // qFatal ends the whole run, so a fake that starts asking for services is noticed at once and
    // does not get a made-up answer.
    AppServices &services() override { qFatal("the fakes ask for no service"); }
    QObject *madeFeature(const QMetaObject &type) override { return made.find(type); }
    FeatureSchedule &schedule() override { qFatal("the fakes ask for no schedule"); }
    OneShotEvent &secretsReadyEvent() override { return ready; }
    bool secretsLoaded() const override { return false; }

    FeatureTestContext test;
    QObject parent;
    OneShotEvent ready;
    // Declared after the parent and so destroyed before it: the set goes while the owner of its
    // features still exists.
    FeatureSet made;
};

using Lines = QList<FeatureRegistration>;

} // namespace FeatureRegistrationTest

// Lets a list travel through the QVariant-based test columns. The macro has to stand at global
// scope and before the first use of the type, which is why the namespace is closed and opened
// again around it.
Q_DECLARE_METATYPE(FeatureRegistrationTest::Lines)

namespace FeatureRegistrationTest {

class tst_FeatureRegistration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderFault_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QString>("fault");

        const FeatureRegistration clock = FeatureRegistration::of<Clock>("clock"_L1);
        const FeatureRegistration alarm = FeatureRegistration::of<Alarm>("alarm"_L1);
        const FeatureRegistration snooze = FeatureRegistration::of<Snooze>("snooze"_L1);
        // Alarm stands before Snooze here without a fault, because that need is a later one.
        QTest::newRow("each after what it needs, a later need anywhere") << Lines{clock, alarm, snooze} << QString();
        QTest::newRow("a need listed after the feature")
            << Lines{alarm, clock, snooze} << u"FeatureRegistrationTest::Alarm needs FeatureRegistrationTest::Clock, listed after it"_s;
        QTest::newRow("a need not listed")
            << Lines{alarm, snooze} << u"FeatureRegistrationTest::Alarm needs FeatureRegistrationTest::Clock, which is not listed"_s;
        // A later need relaxes the order but not the presence: the class still has to be somewhere
        // in the list.
        QTest::newRow("a later need not listed")
            << Lines{FeatureRegistration::of<Orphan>("orphan"_L1)}
            << u"FeatureRegistrationTest::Orphan needs FeatureRegistrationTest::Unlisted, which is not listed"_s;
        QTest::newRow("a class listed twice") << Lines{clock, clock} << u"FeatureRegistrationTest::Clock is listed twice"_s;
    }

    void orderFault()
    {
        QFETCH(Lines, lines);
        QFETCH(QString, fault);
        // An empty text means the list has no fault.
        QCOMPARE(FeatureRegistration::orderFault(lines), fault);
    }

    void featuresAreMadeInOrderAndEndInReverse()
    {
        events().clear();
        const Lines lines{FeatureRegistration::of<Clock>("clock"_L1), FeatureRegistration::of<Alarm>("alarm"_L1),
                          FeatureRegistration::of<Snooze>("snooze"_L1)};
        {
            TestHost host;
            host.made.make(lines, host);
            QCOMPARE(events(), (QStringList{u"made clock"_s, u"made alarm"_s, u"made snooze"_s}));
            // Each is found by its class: one made before it at once, one made after it on use.
            auto *alarm = host.made.find<Alarm>();
            QVERIFY(alarm);
            QCOMPARE(alarm->clock, host.made.find<Clock>());
            // Read after the whole list is made; by then the link leads to the same Snooze that
            // the set finds.
            QCOMPARE(&alarm->snooze->get(), host.made.find<Snooze>());
            QCOMPARE(host.made.features().size(), 3);
            QCOMPARE(host.made.features().first()->featureName(), "clock"_L1);

            // Drops the "made" lines so that the next comparison sees just the ending.
            events().clear();
            host.made.clear();
            // Ending takes two passes, each in reverse order: all three are torn down before the
            // first is deleted, so a feature in teardown can still reach the ones it needs.
            QCOMPARE(events(), (QStringList{u"teardown snooze"_s, u"teardown alarm"_s, u"teardown clock"_s,
                                            u"deleted snooze"_s, u"deleted alarm"_s, u"deleted clock"_s}));
            QVERIFY(!host.made.find<Clock>());
            // The features were deleted by the set and not left for their parent to delete.
            QVERIFY(host.parent.children().isEmpty());
        }
    }

    // The application's own list is in order, names each feature once, and each feature calls
    // itself what its line says (the model checks the names as it makes them).
    void theApplicationsListIsInOrder()
    {
        const std::span<const FeatureRegistration> list = FeatureList::registrations();
        // A lower bound against a list that comes back empty or cut short, with which the loop
        // below would pass without checking much.
        QVERIFY(list.size() > 60);
        QCOMPARE(FeatureRegistration::orderFault(list), QString());
        QSet<QLatin1StringView> names;
        for (const FeatureRegistration &line : list) {
            // orderFault reports a class listed twice; this catches two different classes under
            // one name and prints that name.
            QVERIFY2(!names.contains(line.name), line.name.data());
            names.insert(line.name);
        }
    }
};

} // namespace FeatureRegistrationTest

QTEST_MAIN(FeatureRegistrationTest::tst_FeatureRegistration)
#include "tst_FeatureRegistration.moc"
